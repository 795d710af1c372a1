/*
 * Turns one line of text into calls on the Driver and one line of JSON. Execute splits off the
 * first word, Answer picks the action by it and reads its arguments from the same stream in order,
 * and anything thrown on the way becomes an error answer.
 */
#include "driver/commands.h"

#include <sstream>

#include <nlohmann/json.hpp>

#include "driver/records.h"
#include "engine/scene/scene.h"

namespace pelmora {
namespace {

using nlohmann::json;

/// The words of a command after its first.
class Arguments {
public:
    explicit Arguments(const std::string& line) : m_Words(line) {}

    template <class T = std::string>
    T Next() {
        T value{};
        if (!(m_Words >> value)) throw DriverError("an argument is missing or malformed");
        return value;
    }

    // Skips blanks first, so trailing spaces do not count as another argument.
    bool HasMore() { return !(m_Words >> std::ws).eof(); }

    // Keeps inner spaces, so names and texts may hold several words; gives an empty string when
    // nothing is left.
    std::string Rest() {
        std::string rest;
        std::getline(m_Words >> std::ws, rest);
        return rest;
    }

private:
    std::istringstream m_Words;
};

json DescribeElements(Driver& driver) {
    json elements = json::array();
    for (const auto& [name, text, rect, tappable] : driver.Elements()) {
        // Corner and size are rounded separately and sent as x, y, width, height.
        const glm::ivec2 corner(glm::round(rect.min)), size(glm::round(rect.Size()));
        elements.push_back(
            {{"name", name}, {"text", text}, {"rect", {corner.x, corner.y, size.x, size.y}}, {"tappable", tappable}});
    }
    return {{"elements", elements}};
}

void PressKey(Driver& driver, Arguments& arguments) {
    const auto key = KeyNamed(arguments.Next());
    const std::string direction = arguments.Next();
    if (!key || (direction != "down" && direction != "up")) throw DriverError("expected: key NAME down|up");
    driver.SetKey(*key, direction == "down");
}

json Answer(Driver& driver, const std::string& command, Arguments& arguments) {
    if (command == "screens") return {{"scene", driver.SceneName()}, {"screens", driver.Screens()}};
    if (command == "tree") return DescribeElements(driver);
    if (command == "state") return DescribeRecords();

    if (command == "wait") {
        driver.Wait(arguments.Next<float>());
    } else if (command == "until") {
        const std::string screen = arguments.Next();
        arguments.HasMore() ? driver.Until(screen, arguments.Next<float>()) : driver.Until(screen);
    } else if (command == "tap") {
        driver.Tap(arguments.Rest());
    } else if (command == "touch") {
        const int id = arguments.Next<int>();
        // Braces evaluate their items from left to right, so x is read before y. Plain function
        // arguments have no such order, which is why id is read beforehand.
        driver.Touch(id, {arguments.Next<float>(), arguments.Next<float>()});
    } else if (command == "lift") {
        driver.Lift(arguments.Next<int>());
    } else if (command == "key") {
        PressKey(driver, arguments);
    } else if (command == "type") {
        driver.Type(arguments.Rest());
    } else if (command == "set") {
        const std::string path = arguments.Next();
        // The value is the whole rest of the line, so JSON with spaces works; malformed JSON
        // throws and is answered as an error.
        SetField(driver, path, json::parse(arguments.Rest()));
    } else if (command == "open") {
        driver.Open(arguments.Next());
    } else if (command == "shot") {
        driver.Shot(arguments.Rest());
    } else if (command == "quit") {
        Shared<Scene>().RequestQuit();
    } else {
        throw DriverError("there is no command " + command);
    }
    // Commands with nothing to tell return an empty object, to which Execute adds "ok".
    return json::object();
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
    json answer;
    try {
        Arguments arguments(line);
        answer = Answer(driver, arguments.Next(), arguments);
        answer["ok"] = true;
    } catch (const std::exception& error) {
        answer = {{"ok", false}, {"error", error.what()}};
    }
    // Without an indent the JSON stays on one line. Invalid UTF-8 is replaced, since by default
    // dump would throw here, outside the try.
    return answer.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace pelmora
