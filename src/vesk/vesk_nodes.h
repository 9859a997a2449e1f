// Node types and builders of the Vesk annex language.
#pragma once

#include "common/parser/node.h"

namespace vesk {}  // namespace vesk
