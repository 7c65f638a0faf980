#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/graphics/Sprite.h"
#include "host/scene/SceneObject.h"

namespace Framework::Logic::Component {

/// One row of a name table.
template <class T>
struct NamedEntry {
    friend void DescribeType(Core::TypeBuilder<NamedEntry>& type) { VELKO_FIELDS(m_name, m_object); }

    std::string m_name;
    T m_object;
};

/// The map of an authored list of rows. It is built once, by the first look-up that finds rows, and of two rows with
/// one name the later counts.
template <class T>
class NameTable {
public:
    using Map = Core::OrderedMap<std::string, T>;

    [[nodiscard]] const Map& Of(const std::vector<NamedEntry<T>>& rows) {
        if (m_map.empty()) {
            for (const auto& [name, object] : rows) m_map.Set(name, object);
        }
        return m_map;
    }

    /// Empty when there is no such row.
    [[nodiscard]] T Find(const std::vector<NamedEntry<T>>& rows, std::string_view name) {
        const T* found = Of(rows).Find(name);
        return found ? *found : T();
    }

private:
    Map m_map;
};

/// Scene objects by name.
class ComponentRegister : public Host::Component {
    VELKO_CLASS(ComponentRegister);

public:
    using Object = Host::Ref<Host::SceneObject>;
    using GameObjectRegisterData = NamedEntry<Object>;

    [[nodiscard]] Object GetGameObject(std::string_view name) { return m_gameObjectDic.Find(m_gameObjectDatas, name); }
    [[nodiscard]] const NameTable<Object>::Map& GetDic() { return m_gameObjectDic.Of(m_gameObjectDatas); }
    [[nodiscard]] bool Contains(std::string_view name) { return GetDic().Contains(name); }

    std::vector<GameObjectRegisterData> m_gameObjectDatas;

private:
    NameTable<Object> m_gameObjectDic;
};

/// Data assets by name.
class ComponentRegisterScriptable : public Host::Component {
    VELKO_CLASS(ComponentRegisterScriptable);

public:
    using Object = std::shared_ptr<Host::Asset>;
    using GameObjectRegisterData = NamedEntry<Object>;

    [[nodiscard]] Object GetGameObject(std::string_view name) { return m_gameObjectDic.Find(m_gameObjectDatas, name); }
    [[nodiscard]] const NameTable<Object>::Map& GetDic() { return m_gameObjectDic.Of(m_gameObjectDatas); }

    std::vector<GameObjectRegisterData> m_gameObjectDatas;

private:
    NameTable<Object> m_gameObjectDic;
};

/// Sprites by name.
class SpriteRegister : public Host::Component {
    VELKO_CLASS(SpriteRegister);

public:
    using Object = std::shared_ptr<Host::Sprite>;
    using RegisterData = NamedEntry<Object>;

    [[nodiscard]] Object GetSprite(std::string_view name) { return m_dic.Find(m_datas, name); }
    [[nodiscard]] const NameTable<Object>::Map& GetDic() { return m_dic.Of(m_datas); }

    std::vector<RegisterData> m_datas;

private:
    NameTable<Object> m_dic;
};

}  // namespace Framework::Logic::Component
