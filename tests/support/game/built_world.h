/*
 * Edits a save in place to a finished first world; storing it is left to the caller.
 */
#pragma once

#include "content/templates/actors/hero.h"
#include "core/save/sls.h"
#include "screens/tutorial/tutor_step.h"

namespace support {

/// Everything in the first world stands, and the squad and the workers are hired.
inline void BuildFirstWorld(game::GameData& saved) {
  // Marks the first count records, so there must be at least that many.
  const auto finish = [](auto& records, int count) {
    for (int i = 0; i < count; ++i) records[i].IsBuild = true;
  };
  finish(saved.Transformators, 10);
  finish(saved.FireFance, 6);
  finish(saved.Buildings, 12);
  finish(saved.Doors, 4);
  finish(saved.Fances, 12);
  finish(saved.Hotels, 3);
  finish(saved.Traps, 10);
  finish(saved.TrainTrack, 9);
  // One past FixGenerator, so the saved step lies beyond it.
  saved.TutorStep.Set(static_cast<int>(game::TutorStep::FixGenerator) + 1);
  saved.Level.Set(29);
  saved.NoAds.Set(true);
  saved.SaveDog.Set(true);
  saved.SaveRepaidMan[0] = true;
  // Half the places each; an odd number would leave one empty.
  saved.ShooterCount.Set(content::kSquadPlaces / 2);
  saved.MeleeCount.Set(content::kSquadPlaces / 2);
  saved.UpduteSawMillWorkerLevel.Set(3);
}

}  // namespace support
