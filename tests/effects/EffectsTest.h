#pragma once

#include <glm/geometric.hpp>

#include "support/ScreenTest.h"

MATCHER_P3(IsAt, x, y, z, "") { return glm::distance(Host::Vector3(arg), Host::Vector3(x, y, z)) < 0.01F; }

/// A screen of 540 by 960 with a canvas on which a unit is a pixel.
class EffectsTest : public ScreenTest {
protected:
    EffectsTest() {
        Host::Screen::SetSize(540, 960);
        Host::Canvases::Update();
    }

    /// An object on the canvas with these components, given as the members of a JSON object, and these children.
    Object Add(const std::string& components, const std::string& children = "") const {
        return Spawn(R"({"name": "It", "components": {)" + components + R"(}, "children": [)" + children + "]}",
                     canvas);
    }

    /// The graphic's vertices after a frame.
    std::vector<Host::Vertex> MeshOf(Object object) {
        RunFrame();
        return object->GetComponent<Host::Graphic>()->Mesh().vertices;
    }

    const Object canvas = Spawn(R"({"name": "Canvas", "components": {"Canvas": {}, "GraphicRaycaster": {}}})");
};
