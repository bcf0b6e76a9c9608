#pragma once

#include <string>
#include <vector>

#include "engine/content/data_asset.h"
#include "gameplay/layer.h"

namespace gameplay {

class GameFlowGraph;

/// Something that the graph's file knows by a number.
class IIdentifiable {
public:
    virtual ~IIdentifiable() = default;
    virtual int Id() const = 0;
    virtual void SetId(int id) = 0;
};

/// Where the ids of each kind start. The ids themselves are written in the graph's file.
struct IdentifiableTypeInitialIds {
    static constexpr int GameState = 0;
    static constexpr int GameTransition = 10000;
    static constexpr int GameFlowParameter = 20000;
};

/// A state or a transition. Each is an asset in the graph's file, and names the nodes that its output leads to.
class GameFlowNode : public DataAsset, public IIdentifiable {
public:
    static void Describe(Type<GameFlowNode>& type);

    int Id() const override { return id; }
    void SetId(int value) override { id = value; }
    std::vector<Ref<IIdentifiable>> GetIdentifiablesWithSameTypeFromGraph() const;
    std::string ToString() const;

protected:
    GameFlowNode() = default;

private:
    friend class GameFlowGraph;

    int id = 0;
    Ref<GameFlowGraph> _graph;
};

}  // namespace gameplay
