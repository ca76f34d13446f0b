#pragma once

#include "treasure/rules/Codes.h"
#include "treasure/unit/IUnit.h"

namespace treasure {

/// The piece that booster `id` plays when it is aimed at a cell; null when it would find nothing to do there.
UnitPtr CreateGameItem(Engine& engine, int id, Cell cell);

/// Whether booster `id` has any use on the board as it stands.
bool hasUseFor(Engine& engine, int id);

}  // namespace treasure
