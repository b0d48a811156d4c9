// 入力チェック: every value of the job that the export would refuse, listed
// at once rather than one export at a time. The export itself is the judge:
// it runs on a copy of the job, and each input it refuses is set aside
// there (put back to its default, or emptied; a refused line of a lines
// field is left out) before it runs again, until it passes.
#pragma once

#include <vector>

#include "export/failure_cause.h"
#include "inputs/form.h"
#include "sheet/sheet.h"

namespace krb {

// Screen by screen, in the order of the inputs; empty when the export would
// pass. A failure that names no input comes last: the check sees no further.
std::vector<FailureCause> checkForm(const Form& form, const sheet::ApplicationFactory& factory);

}  // namespace krb
