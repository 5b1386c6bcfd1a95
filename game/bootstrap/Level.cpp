/*
 * Exposes a level's win count to asset files, so templates can differ.
 */
#include "game/bootstrap/Level.h"

#include "engine/assets/TypeBuilder.h"

void Level::Describe(engine::TypeBuilder<Level>& type) {
    type.Base<engine::Behaviour>().Field("enemyNumberToWin", &Level::enemyNumberToWin);
}
