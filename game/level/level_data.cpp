/*
 * Binds the level assets to the names they are stored under, and refuses a level set that is empty
 * as soon as it loads. LevelManager tests the count once more before it draws a level.
 */
#include "game/level/level_data.h"

namespace game {

void SceneReference::Describe(Type<SceneReference>& type) {
    type.Name("Framework.Utils.SceneReference").Field("scenePath", &SceneReference::scenePath);
}

void LevelDataSet::Describe(Type<LevelDataSet>& type) {
    type.Name("Level.Data.LevelDataSet").Base<GenericDataSet<LevelData>>();
}

void LevelDataSet::OnLoaded() {
    if (Count() == 0) throw ArgumentError("_list: it holds no level, and a match is played on one drawn from it");
}

void LevelData::Describe(Type<LevelData>& type) {
    type.Name("Level.Data.LevelData")
        .Field("scene", &LevelData::scene)
        .Inject("_levelDataSet", &LevelData::_levelDataSet);
}

}  // namespace game
