#pragma once

#include <vector>

#include "engine/content/data_asset.h"
#include "gameplay/flow/game_flow_parameter.h"

namespace gameplay {

class GameFlowGraph;
class GameState;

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

enum class GameTransitionConditionMode { If, IfNot, Greater, Less, Equals, NotEquals };
void Describe(EnumType<GameTransitionConditionMode>& type);

struct GameTransitionCondition {
    static void Describe(Type<GameTransitionCondition>& type);

    GameFlowParameterId _parameterId;
    GameTransitionConditionMode _mode = GameTransitionConditionMode::If;
    float _threshold = 0;
};

/// Leads to a state when all its conditions hold. Without conditions it can only be forced.
class GameTransition : public GameFlowNode {
public:
    using Mode = GameTransitionConditionMode;

    static void Describe(Type<GameTransition>& type);

    /// When it says yes, it has used up the triggers that it tested.
    bool ShouldTrigger(std::span<GameFlowParameter> parameters) const;
    bool ForceTrigger(int stateId) const;
    /// Warns when it leads nowhere.
    Ref<GameState> Target() const;

    /// A mode that does not suit the kind of value logs an error and does not hold.
    bool CheckCondition(float value, float threshold, Mode mode) const;
    bool CheckCondition(int value, int threshold, Mode mode) const;
    bool CheckCondition(bool value, Mode mode) const;

private:
    bool Holds(const GameTransitionCondition& condition, const GameFlowParameter& parameter) const;
    bool Refuse(Mode mode, std::string_view kind) const;

    Ref<GameState> output;
    std::vector<GameTransitionCondition> _conditions;
};

/// One screen of the game.
class GameState : public GameFlowNode {
public:
    static void Describe(Type<GameState>& type);

    void Enable() const { onEnable.Invoke(); }
    void Disable() const { onDisable.Invoke(); }

    /// Through the first transition that fires. Later ones are not asked.
    Ref<GameState> GetNextState(std::span<GameFlowParameter> parameters) const;
    /// That state, if a transition leads there, whatever its conditions.
    Ref<GameState> ForceNextState(int stateId) const;

    Event<> onEnable;
    Event<> onDisable;

private:
    /// In the order in which they are tried.
    std::vector<Ref<GameTransition>> output;
};

/// Points at the state in which the flow starts.
struct EntryNode : DataAsset {
    static void Describe(Type<EntryNode>& type);

    Ref<GameState> output;
};

/// The screens of the game and the ways between them.
class GameFlowGraph : public DataAsset {
public:
    static void Describe(Type<GameFlowGraph>& type);

    const std::vector<Ref<GameFlowNode>>& Nodes() const { return nodes; }
    Ref<GameState> EntryState() const { return entry ? entry->output : nullptr; }

protected:
    void OnLoaded() override;

private:
    Ref<EntryNode> entry;
    std::vector<Ref<GameFlowNode>> nodes;
};

}  // namespace gameplay
