/*
 * Turns level data into live objects in two phases: first everything is created, then field values
 * are written. Build makes the assets and, through the recursive BuildTree, the templates and
 * scene trees; BuildTree sets an object's own properties at once but only queues its components'
 * fields in pending_. With every object and asset in place, the queued writes can refer to any of
 * them, whatever their order in the file. The queue points into data_, which must stay unchanged
 * until Build returns.
 */
#include "engine/level/LevelBuilder.h"

#include "engine/level/LevelAssetStore.h"
#include "engine/level/LevelData.h"
#include "engine/level/Resolver.h"
#include "engine/level/types/StructType.h"
#include "engine/scene/World.h"

namespace engine::level {

LoadedLevel LevelBuilder::Build() {
    // Creation hooks and the assets' set-up reach this world through Current(), whatever else exists.
    const World::RunningScope running(world_);
    LoadedLevel level;
    // Kept in the order of data_.assets, so the field writes below find asset i at assets[i];
    // ownership lies with the store.
    std::vector<void*> assets;
    LevelAssetStore& store = world_.ClassState<LevelAssetStore>();
    for (const AssetDef& definition : data_.assets) {
        std::shared_ptr<void> asset = definition.type->CreateAsset();
        definition.type->NameAsset(asset.get(), definition.name);
        assets.push_back(asset.get());
        level.assets_.emplace(definition.name, asset.get());
        store.Keep(std::move(asset));
    }

    std::vector<SceneObject*> templateRoots;
    for (const TemplateDef& definition : data_.templates) {
        SceneObject& root = BuildTree(definition.root, nullptr, nullptr);
        templateRoots.push_back(&root);
        level.templates_.emplace(definition.name, Ref<SceneObject>(root));
    }
    std::vector<SceneObject*> sceneRoots;
    for (const ObjectDef& definition : data_.scene) {
        sceneRoots.push_back(&BuildTree(definition, nullptr, nullptr));
    }

    for (std::size_t i = 0; i < data_.assets.size(); ++i) {
        const Resolver resolver(data_.references, sceneRoots, templateRoots, assets, nullptr);
        for (const auto& write : data_.assets[i].writes) {
            write.write(write.field->Member(assets[i]), resolver);
        }
    }
    for (const PendingFields& pending : pending_) {
        // The scope root differs per component, so each gets its own resolver: two copies of one
        // template share the same writes, yet each resolves them against its own root.
        const Resolver resolver(data_.references, sceneRoots, templateRoots, assets, pending.scopeRoot);
        void* owner = pending.definition->type->Self(*pending.component);
        for (const auto& write : pending.definition->writes) {
            write.write(write.field->Member(owner), resolver);
        }
    }
    pending_.clear();

    for (SceneObject* root : sceneRoots) {
        world_.AddToScene(*root);
        level.roots_.emplace_back(root);
    }
    return level;
}

SceneObject& LevelBuilder::BuildTree(const ObjectDef& definition, SceneNode* parent, SceneObject* scopeRoot) {
    // A copy of a template is built from the template's definition, then given its own values.
    SceneObject& object =
        definition.templateIndex >= 0
            ? BuildTree(data_.templates[static_cast<std::size_t>(definition.templateIndex)].root, parent,
                        nullptr)
        : parent != nullptr ? world_.CreateObject(definition.name.value_or(""), parent)
                            : world_.CreateTemplateObject(definition.name.value_or(""));
    // The inner call above passes no scope, so the template's own components are scoped to the
    // copy's root, while components the copy adds use the scope around it. For a copy C under a
    // scene root S, those are C and S.
    SceneObject* scope = scopeRoot != nullptr ? scopeRoot : &object;

    if (definition.name) {
        object.SetName(*definition.name);
    }
    if (definition.tag) {
        object.SetTag(*definition.tag);
    }
    if (definition.layer) {
        object.SetLayer(*definition.layer);
    }
    if (definition.position) {
        object.Node().SetLocalPosition(*definition.position);
    }
    if (definition.rotation) {
        object.Node().SetLocalRotation(*definition.rotation);
    }
    if (definition.scale) {
        object.Node().SetLocalScale(*definition.scale);
    }
    if (definition.active) {
        object.SetActive(*definition.active);
    }
    for (const ComponentDef& component : definition.components) {
        std::unique_ptr<Component> made = component.type->CreateComponent();
        made->SetEnabled(component.enabled);
        // Taken before the move below, which leaves `made` empty.
        Component& attached = *made;
        object.Attach(std::move(made));
        pending_.push_back({&attached, &component, scope});
    }
    for (const ObjectDef& child : definition.children) {
        BuildTree(child, &object.Node(), scope);
    }
    return object;
}

}  // namespace engine::level
