#pragma once
// The plain data the store and the commands carry: none, boolean, number,
// text, list, map, a game state, or a game object (a level, a page of levels).
//
// Maps, lists and game states are held by shared pointer on purpose: the store
// hands out the live map it holds, and a caller that changes it changes the
// store (statistics are counted that way). Copying a Value copies the handle,
// not the map.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <variant>
#include <vector>

namespace fw {

class Value;
class GameState;

using Map = std::map<std::string, Value, std::less<>>;
using List = std::vector<Value>;
using MapPtr = std::shared_ptr<Map>;
using ListPtr = std::shared_ptr<List>;

// Base of the game objects that travel inside values. Objects are immutable
// once wrapped, so they are shared as const.
class ValueObject {
public:
    virtual ~ValueObject() = default;
};

class Value {
public:
    using ObjectPtr = std::shared_ptr<const ValueObject>;

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool b) : _v(b) {}
    Value(double d) : _v(d) {}
    Value(int i) : _v(static_cast<double>(i)) {}
    Value(long i) : _v(static_cast<double>(i)) {}
    Value(long long i) : _v(static_cast<double>(i)) {}
    Value(unsigned i) : _v(static_cast<double>(i)) {}
    Value(unsigned long i) : _v(static_cast<double>(i)) {}
    Value(unsigned long long i) : _v(static_cast<double>(i)) {}
    Value(std::string s) : _v(std::move(s)) {}
    Value(std::string_view s) : _v(std::string(s)) {}
    Value(const char* s) : _v(std::string(s)) {}
    Value(MapPtr m) : _v(std::move(m)) {}
    Value(ListPtr l) : _v(std::move(l)) {}
    Value(std::shared_ptr<GameState> s) : _v(std::move(s)) {}

    // Wraps a game object: Value::object(MahjongLevel{...}).
    template <class T>
    static Value object(T obj) {
        Value v;
        v._v = ObjectPtr(std::make_shared<const T>(std::move(obj)));
        return v;
    }
    static Value map(Map m = {}) { return Value(std::make_shared<Map>(std::move(m))); }
    static Value list(List l = {}) { return Value(std::make_shared<List>(std::move(l))); }

    bool isNone() const { return std::holds_alternative<std::monostate>(_v); }
    bool isBool() const { return std::holds_alternative<bool>(_v); }
    bool isNumber() const { return std::holds_alternative<double>(_v); }
    bool isText() const { return std::holds_alternative<std::string>(_v); }
    bool isMap() const { return std::holds_alternative<MapPtr>(_v); }
    bool isList() const { return std::holds_alternative<ListPtr>(_v); }
    bool isGameState() const { return std::holds_alternative<std::shared_ptr<GameState>>(_v); }
    template <class T>
    bool isObject() const {
        auto* p = std::get_if<ObjectPtr>(&_v);
        return p && dynamic_cast<const T*>(p->get()) != nullptr;
    }

    // Strict accessors: a value of another form raises std::bad_variant_access
    // (or std::bad_cast for objects), so a caller's wrong assumption is loud.
    bool asBool() const { return std::get<bool>(_v); }
    double asNumber() const { return std::get<double>(_v); }
    const std::string& asText() const { return std::get<std::string>(_v); }
    const MapPtr& asMap() const { return std::get<MapPtr>(_v); }
    const ListPtr& asList() const { return std::get<ListPtr>(_v); }
    const std::shared_ptr<GameState>& asGameState() const {
        return std::get<std::shared_ptr<GameState>>(_v);
    }
    template <class T>
    const T& as() const {
        const auto& p = std::get<ObjectPtr>(_v);
        if (auto* t = dynamic_cast<const T*>(p.get())) return *t;
        throw std::bad_cast();
    }

    // Lenient conversions in the manner of a dynamic language: none and
    // false give 0, a numeric text gives its number, anything else 0.
    double toNumber() const;
    // A number as the shortest text that reads back the same ("3", "2.5");
    // a text as itself; none as "null"; booleans as "true"/"false".
    std::string toText() const;
    bool truthy() const;

    // Lookup in a map value; none when this is not a map or the key is absent.
    Value get(std::string_view key) const;

    // Structural equality; maps and lists compare by content, game states
    // and objects by identity.
    friend bool operator==(const Value& a, const Value& b);

private:
    std::variant<std::monostate, bool, double, std::string, MapPtr, ListPtr,
                 std::shared_ptr<GameState>, ObjectPtr>
        _v;
};

// Number formatting shared by toText and the store's file writer.
std::string formatNumber(double d);

}  // namespace fw
