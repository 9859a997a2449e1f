// Every node type of the three grammars, for code that dispatches over all kinds.
#pragma once

#include "aadl/parser/classifier_nodes.h"
#include "aadl/parser/identifier_nodes.h"
#include "aadl/parser/keyword_node.h"
#include "aadl/parser/member_nodes.h"
#include "aadl/parser/property_nodes.h"
#include "aadl/parser/structure_nodes.h"
#include "ba/parser/ba_nodes.h"
#include "common/parser/node.h"
#include "vesk/vesk_nodes.h"
