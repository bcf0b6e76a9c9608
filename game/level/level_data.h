#pragma once

#include <string>

#include "game/layer.h"
#include "gameplay/sets/data_set.h"

namespace game {

/// Names a scene without loading it.
struct SceneReference {
    static void Describe(Type<SceneReference>& type);

    const std::string& ScenePath() const { return scenePath; }
    operator std::string_view() const { return scenePath; }

    std::string scenePath;
};

class LevelData;

/// The levels that a match is drawn from.
class LevelDataSet : public GenericDataSet<LevelData> {
public:
    static void Describe(Type<LevelDataSet>& type);

protected:
    void OnLoaded() override;
};

/// One place to play a match.
class LevelData : public ListableData<LevelData> {
public:
    static void Describe(Type<LevelData>& type);

    Ref<GenericDataSet<LevelData>> DataSet() const override { return _levelDataSet; }

    SceneReference scene;

private:
    Ref<LevelDataSet> _levelDataSet;
};

}  // namespace game
