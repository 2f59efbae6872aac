#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine::platform {

/// Command-line options of the form "--name", "--name value" or "--name=value". Options are declared
/// with where their value goes; Parse fills them in or says exactly what was wrong.
class OptionParser {
public:
    enum class Outcome { Run, ShowHelp, Error };
    struct Result {
        Outcome outcome = Outcome::Run;
        std::string error; // set for Outcome::Error
    };
    /// Checks a text value; returns an empty string when it is fine, otherwise what is wrong with it.
    using TextCheck = std::function<std::string(const std::string&)>;

    OptionParser(std::string program, std::string summary);

    /// An option without a value.
    void AddFlag(const std::string& name, const std::string& help, bool& target);
    /// An option with a whole-number value within [min, max].
    void AddInteger(const std::string& name, const std::string& valueName, const std::string& help, int64_t min,
                    int64_t max, std::function<void(int64_t)> store);
    void AddUnsigned(const std::string& name, const std::string& valueName, const std::string& help, uint64_t& target);
    /// An option with a text value, optionally checked.
    void AddText(const std::string& name, const std::string& valueName, const std::string& help, std::string& target,
                 TextCheck check = {});

    /// Reads argv[1..argc-1]. "--help" (or "-h") anywhere gives ShowHelp.
    Result Parse(int argc, const char* const* argv) const;
    Result Parse(const std::vector<std::string>& args) const;
    /// Usage line, summary and one line per option.
    std::string HelpText() const;
    const std::string& Program() const { return _program; }

    /// Exit code for a command line that could not be used.
    static constexpr int USAGE_EXIT_CODE = 2;

private:
    struct Option {
        std::string name;
        std::string valueName; // empty for flags
        std::string help;
        std::function<std::string(const std::string&)> apply; // returns an error text or ""
    };
    void Add(Option option);
    const Option* Find(const std::string& name) const;

    std::string _program;
    std::string _summary;
    std::vector<Option> _options;
};

} // namespace engine::platform
