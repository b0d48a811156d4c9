// Whether the job differs from what was last saved or opened, in the inputs
// the project file holds, without writing the job out: the Form records
// which inputs changed since, and of a lines field which run of lines, so a
// check compares only those with the copy kept here.
#pragma once

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "inputs/form.h"

namespace krb::files {

class SavedCopy {
public:
    // Takes the job as it stands. One copy per Form: it owns the Form's record
    // of changes.
    explicit SavedCopy(Form& form);

    // Whether the project file written now would differ from the copy.
    bool differs() const;
    // The job as it stands is the copy now; costs what changed since.
    void take();

    // The lines of a lines field in one piece of text: a long field is
    // copied at once, not line by line.
    class Lines {
    public:
        std::size_t size() const { return ends_.size(); }
        std::string_view operator[](std::size_t index) const;
        // Replaces the `count` lines from `first` by `replacement`.
        void replace(std::size_t first, std::size_t count, std::span<const std::string> replacement);

    private:
        std::size_t start(std::size_t index) const { return index == 0 ? 0 : ends_[index - 1]; }
        std::string text_;
        std::vector<std::size_t> ends_;
    };

private:
    Form& form_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> states_;
    std::map<std::string, Lines, std::less<>> lines_;
};

}  // namespace krb::files
