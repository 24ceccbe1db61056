#pragma once
// What clips and skeleton keys can animate, by property name. Each property reads and writes
// up to four floats on an object; "name.x" (or .y .z .w, .r .g .b .a) animates one of them
// and leaves the others as they are.
//
// Built in:
//   anchoredPosition (2)  sizeDelta (2)  localPosition (3)  localScale (3)
//   localRotation (3, Euler degrees)     active (1, on when >= 0.5)
// Added by the graphics layer binding (ClipGraphicProperties.cpp):
//   color (4, of the object's graphic)   alpha (1, of its canvas group, else its graphic)
//   fillAmount (1, of its image)
#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace runtime {

class GameObject;

// Reads or writes the property's values on one object; empty when the object lacks the
// part the property needs (a colour on an object without a graphic).
struct ClipAccess {
    std::function<void(std::array<float, 4>&)> read;
    std::function<void(const std::array<float, 4>&)> write;
    explicit operator bool() const { return read && write; }
};

using ClipBinder = std::function<ClipAccess(GameObject& target)>;

struct ClipProperty {
    std::string name;
    int components = 1;
    ClipBinder bind;
};

// Adds or replaces a property.
void registerClipProperty(std::string name, int components, ClipBinder binder);

// The property a curve name refers to and which of its values ("localScale.y" gives
// localScale and 1; "localScale" gives localScale and -1 for all). nullptr when unknown.
const ClipProperty* findClipProperty(std::string_view curveName, int* part = nullptr);

// Values per key of a curve on this name: 1 for a part, else the property's count; 0 unknown.
int clipCurveComponents(std::string_view curveName);

// Binds a curve name to an object: a single part reads the others back before writing.
ClipAccess bindClipCurve(std::string_view curveName, GameObject& target);

}  // namespace runtime
