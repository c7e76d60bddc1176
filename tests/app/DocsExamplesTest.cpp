// Every input-script example in docs/automation.md parses as written, and every object PATH in
// them names an object the game makes: the PATH's root is a template (or a template's instance
// name: "WorldMapLevel 3" is a "WorldMapLevel"), and its dotted part lies below that template.
// (The page's whole script is played by the test docs.automation_examples.)
#include "app/Script.hpp"
#include "engine/core/Scene.hpp"
#include "templates/game/GameTemplates.hpp"
#include "templates/maze/MazeTemplates.hpp"
#include "templates/screens/ScreenTemplates.hpp"
#include "templates/ui/UiTemplates.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace maz {
namespace {

struct Example {
    int line;         // where the block starts in the page
    std::string text; // the block's lines
};

std::vector<Example> ScriptBlocks(const std::string& page) {
    std::vector<Example> blocks;
    std::istringstream in(page);
    std::string line;
    int n = 0;
    bool inside = false;
    Example current;
    while (std::getline(in, line)) {
        ++n;
        if (line.rfind("```", 0) == 0) {
            if (inside) blocks.push_back(current);
            inside = !inside;
            current = {n + 1, ""};
            continue;
        }
        if (inside) current.text += line + "\n";
    }
    // Shell command lines are not scripts.
    std::erase_if(blocks, [](const Example& e) { return e.text.rfind("maz ", 0) == 0; });
    return blocks;
}

// The template a PATH's root names: the name itself, or the name without a trailing " N".
std::string TemplateOf(const std::string& name) {
    if (Scene::HasTemplate(name)) return name;
    const size_t space = name.rfind(' ');
    if (space != std::string::npos && space + 1 < name.size()) {
        bool digits = true;
        for (size_t i = space + 1; i < name.size(); ++i)
            digits = digits && std::isdigit(static_cast<unsigned char>(name[i]));
        if (digits && Scene::HasTemplate(name.substr(0, space))) return name.substr(0, space);
    }
    return "";
}

TEST(DocsExamples, EveryScriptExampleParsesAndNamesObjectsTheGameMakes) {
    std::ifstream file(std::string(MAZ_ASSET_DIR) + "/../docs/automation.md");
    ASSERT_TRUE(file) << "docs/automation.md not found";
    std::stringstream page;
    page << file.rdbuf();
    const std::vector<Example> blocks = ScriptBlocks(page.str());
    ASSERT_GE(blocks.size(), 10u);

    RegisterGameTemplates();
    RegisterUiTemplates();
    RegisterScreenTemplates();
    RegisterMazeTemplates();
    Scene scene;
    scene.MakeCurrent();
    int paths = 0;
    for (const Example& block : blocks) {
        ScriptParseResult parsed = ParseScript(block.text, "automation.md:" + std::to_string(block.line));
        ASSERT_TRUE(parsed.ok()) << parsed.error;
        for (const ScriptCommand& cmd : parsed.script.commands) {
            if (cmd.op != ScriptOp::TapObject && cmd.op != ScriptOp::ExpectObject &&
                cmd.op != ScriptOp::ExpectNoObject && cmd.op != ScriptOp::ExpectText)
                continue;
            const std::string where =
                "docs/automation.md:" + std::to_string(block.line + cmd.line - 1) + ": " + cmd.source;
            auto path = SplitObjectPath(cmd.path);
            ASSERT_TRUE(path) << where;
            // The screens' own roots are made by the screens, not from templates.
            if (path->below.empty() &&
                (path->name == "WorldMap" || path->name == "MatchScene" || path->name == "HomeScene")) {
                ++paths;
                continue;
            }
            const std::string name = TemplateOf(path->name);
            ASSERT_FALSE(name.empty()) << where << ": the game makes no \"" << path->name << "\"";
            GameObject* root = scene.Instantiate(name);
            ASSERT_NE(root, nullptr) << where;
            if (!path->below.empty()) {
                EXPECT_NE(root->FindDotted(path->below), nullptr)
                    << where << ": \"" << name << "\" has nothing at \"" << path->below << "\"";
            }
            scene.DestroyAll();
            ++paths;
        }
    }
    EXPECT_GE(paths, 8);
}

} // namespace
} // namespace maz
