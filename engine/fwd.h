#pragma once

/// The engine: objects, the frame loop, content, physics, drawing and the device. It knows nothing of the game.
namespace engine {

class Component;
class DataAsset;
class Engine;
class JsonValue;
class Object;
class Scene;
class SceneObject;
class Transform;
class TypeRegistry;
struct TypeInfo;

template <class T>
class Ref;
template <class T>
class Type;
template <class E>
class EnumType;

}  // namespace engine
