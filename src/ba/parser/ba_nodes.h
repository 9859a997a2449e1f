// Node types and builders of the Behavior Annex language.
#pragma once

#include "common/parser/node.h"

namespace ba::parser {}  // namespace ba::parser
