#pragma once
// CanvasGroup: opacity and input switches for everything below its object. Groups multiply
// down the tree (alpha) and combine with "and" (interactable, blocks raycasts) unless a group
// ignores its parents. Changing alpha never rebuilds meshes: it is applied when drawing.
#include "runtime/core/Component.h"

namespace runtime {

class CanvasGroup : public Cloneable<CanvasGroup> {
public:
    DrawRole drawRole() const override { return DrawRole::CanvasGroup; }
    float alpha() const { return alpha_; }
    void setAlpha(float alpha);
    bool interactable() const { return interactable_; }
    void setInteractable(bool on) { interactable_ = on; }
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void setBlocksRaycasts(bool on) { blocksRaycasts_ = on; }
    bool ignoreParentGroups() const { return ignoreParentGroups_; }
    void setIgnoreParentGroups(bool on) { ignoreParentGroups_ = on; }

    struct Effect {
        float alpha = 1.0f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    // What the groups at and above an object add up to (enabled groups only).
    static Effect effectAt(const GameObject& object);
    // Folds this group into what the groups above gave.
    Effect combine(const Effect& above) const;

private:
    float alpha_ = 1.0f;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
    bool ignoreParentGroups_ = false;
};

}  // namespace runtime
