/*
 * Turns a command line into values written straight into the caller's variables. The Add methods
 * pack an option's conversion, check and store into a closure that returns an error text, or an
 * empty string on success; Parse finds the option by name, works out its value and runs that
 * closure. Options are therefore declared before Parse, and targets taken by reference must still
 * exist when it runs. Parsing stops at the first problem, and options ahead of it have by then
 * been stored.
 */
#include "engine/platform/OptionParser.h"

#include "engine/assets/TextNumbers.h"
#include "engine/core/Assert.h"

#include <limits>

namespace engine::platform {

OptionParser::OptionParser(std::string program, std::string summary)
    : _program(std::move(program)), _summary(std::move(summary)) {}

void OptionParser::Add(Option option) {
    // Parse accepts only arguments with this prefix, so an option named without it could not be
    // reached; a second one of the same name would be hidden behind the first in Find.
    ENGINE_ASSERT(option.name.rfind("--", 0) == 0, "option names start with --: " + option.name);
    ENGINE_ASSERT(Find(option.name) == nullptr, "option declared twice: " + option.name);
    _options.push_back(std::move(option));
}

const OptionParser::Option* OptionParser::Find(const std::string& name) const {
    for (const Option& o : _options)
        if (o.name == name) return &o;
    return nullptr;
}

void OptionParser::AddFlag(const std::string& name, const std::string& help, bool& target) {
    // The empty value name tells Parse that no value follows. A flag can only switch its target
    // on; when it is absent the caller's initial value stands.
    Add({name, "", help, [&target](const std::string&) {
             target = true;
             return std::string();
         }});
}

void OptionParser::AddInteger(const std::string& name, const std::string& valueName, const std::string& help,
                              int64_t min, int64_t max, std::function<void(int64_t)> store) {
    Add({name, valueName, help, [name, min, max, store = std::move(store)](const std::string& text) {
             auto value = assets::ParseWholeNumber(text, min, max);
             if (!value)
                 return name + " needs a whole number from " + std::to_string(min) + " to " + std::to_string(max) +
                        ", not '" + text + "'";
             store(*value);
             return std::string();
         }});
}

void OptionParser::AddUnsigned(const std::string& name, const std::string& valueName, const std::string& help,
                               uint64_t& target) {
    Add({name, valueName, help, [name, &target](const std::string& text) {
             auto value = assets::ParseUnsigned(text);
             if (!value)
                 return name + " needs a whole number from 0 to " +
                        std::to_string(std::numeric_limits<uint64_t>::max()) + ", not '" + text + "'";
             target = *value;
             return std::string();
         }});
}

void OptionParser::AddText(const std::string& name, const std::string& valueName, const std::string& help,
                           std::string& target, TextCheck check) {
    Add({name, valueName, help, [name, &target, check = std::move(check)](const std::string& text) {
             // "--name=" arrives here as an empty text and is refused before the check runs, so
             // checks need not handle one.
             if (text.empty()) return name + " needs a value that is not empty";
             if (check) {
                 std::string problem = check(text);
                 if (!problem.empty()) return name + ": " + problem;
             }
             target = text;
             return std::string();
         }});
}

OptionParser::Result OptionParser::Parse(int argc, const char* const* argv) const {
    std::vector<std::string> args;
    // A null entry becomes an empty argument, which the other overload rejects as unexpected when
    // it reaches it.
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    return Parse(args);
}

OptionParser::Result OptionParser::Parse(const std::vector<std::string>& args) const {
    // Help is looked for before any option is applied, so asking for it changes no target. The
    // scan ignores context: a "-h" meant as another option's value also counts.
    for (const std::string& a : args)
        if (a == "--help" || a == "-h") return {Outcome::ShowHelp, {}};
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg.rfind("--", 0) != 0 || arg.size() == 2) return {Outcome::Error, "unexpected argument '" + arg + "'"};
        const size_t eq = arg.find('=');
        const std::string name = arg.substr(0, eq);
        const Option* option = Find(name);
        if (!option) return {Outcome::Error, "unknown option '" + name + "'"};
        std::string value;
        if (option->valueName.empty()) {
            if (eq != std::string::npos) return {Outcome::Error, name + " takes no value"};
        } else if (eq != std::string::npos) {
            value = arg.substr(eq + 1);
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            // Only two dashes mark the next argument as an option: "--offset -5" reads -5, but a
            // value such as "--x" has to be written "--name=--x". The increment keeps the loop
            // from reading the value again as an option.
            value = args[++i];
        } else {
            return {Outcome::Error, name + " needs a value (" + option->valueName + ")"};
        }
        if (std::string problem = option->apply(value); !problem.empty()) return {Outcome::Error, problem};
    }
    return {};
}

std::string OptionParser::HelpText() const {
    std::string text = "Usage: " + _program + " [options]\n" + _summary + "\n\nOptions:\n";
    std::vector<std::string> heads;
    size_t width = std::string("--help").size();
    for (const Option& o : _options) {
        heads.push_back(o.name + (o.valueName.empty() ? "" : " " + o.valueName));
        width = std::max(width, heads.back().size());
    }
    auto line = [&](const std::string& head, const std::string& help) {
        // No head is longer than width, so the subtraction cannot wrap. With a longest head of 9,
        // "--help" gets 9 - 6 + 2 = 5 spaces.
        text += "  " + head + std::string(width - head.size() + 2, ' ') + help + "\n";
    };
    for (size_t i = 0; i < _options.size(); ++i) line(heads[i], _options[i].help);
    line("--help", "show this text and exit");
    return text;
}

} // namespace engine::platform
