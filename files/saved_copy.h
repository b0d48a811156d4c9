// Whether the job differs from what was last saved or opened, in the inputs
// the project file holds, without writing the job out: the Form records
// which inputs changed since, and of a lines field which run of lines, so a
// check compares only those with the copy kept here.
#pragma once

#include <map>
#include <string>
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

private:
    Form& form_;
    std::map<std::string, std::string, std::less<>> texts_;
    std::map<std::string, bool, std::less<>> states_;
    std::map<std::string, std::vector<std::string>, std::less<>> lines_;
};

}  // namespace krb::files
