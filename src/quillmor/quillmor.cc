// The quillmor Tcl extension: lets Tcl scripts build value lists and write them as
// SB-Prolog byte-code files, and offers a selective form of Tcl's event update.
#include <tcl.h>

#include <cstdint>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <vector>

#include "factout/generate_sbprolog_binary.h"
#include "factout/status.h"
#include "factout/value_list.h"

namespace quillmor {
namespace {

// The handle type. Its internal representation holds the root of one value list. It has
// no procedures: Tcl copies the representation as it stands, so a copy of a handle shares
// its list, and nothing frees the list behind another copy's back.
Tcl_ObjType GlobalListe_type = {"GlobalListe", nullptr, nullptr, nullptr, nullptr};

factout::GlobalListe* valuesOf(Tcl_Obj* handle) {
  if (handle->typePtr != &GlobalListe_type) {
    return nullptr;
  }
  return static_cast<factout::GlobalListe*>(handle->internalRep.twoPtrValue.ptr1);
}

std::string_view textOf(Tcl_Obj* word) {
  int length = 0;
  const char* text = Tcl_GetStringFromObj(word, &length);
  return {text, static_cast<std::size_t>(length)};
}

enum class Usage { CreateValues, AddInteger, AddString, Generate };

// Writes the usage line of a command, named as it was invoked, on the interpreter's
// standard error channel, and fails without a result.
int usageError(Tcl_Interp* interp, Usage usage, Tcl_Obj* commandWord) {
  const char* command = Tcl_GetString(commandWord);
  Tcl_Obj* text = nullptr;
  switch (usage) {
    case Usage::CreateValues:
      text = Tcl_ObjPrintf("Usage: %s()\n", command);
      break;
    case Usage::AddInteger:
      text = Tcl_ObjPrintf(
          "Usage: %s(struct GlobalListe* values, char ruleName[], ET_INT arity, ET_INT value)\n",
          command);
      break;
    case Usage::AddString:
      text = Tcl_ObjPrintf(
          "Usage: %s(struct GlobalListe* values, char ruleName[], ET_INT arity, char value[])\n",
          command);
      break;
    case Usage::Generate:
      text = Tcl_ObjPrintf("Usage: %s(struct GlobalListe* values, char* path)\n", command);
      break;
  }
  Tcl_IncrRefCount(text);
  if (Tcl_Channel channel = Tcl_GetStdChannel(TCL_STDERR); channel != nullptr) {
    Tcl_WriteChars(channel, Tcl_GetString(text), -1);
  }
  Tcl_DecrRefCount(text);
  Tcl_ResetResult(interp);
  return TCL_ERROR;
}

// The result of a value-list operation: empty on success, its message on a refusal.
int finish(Tcl_Interp* interp, const factout::Status& status) {
  if (!status.ok()) {
    Tcl_SetObjResult(interp, Tcl_NewStringObj(status.message().data(),
                                              static_cast<int>(status.message().size())));
    return TCL_ERROR;
  }
  Tcl_ResetResult(interp);
  return TCL_OK;
}

/* createValues
 * Results: a new handle holding an empty value list.
 * Side effects: none. */
int createValues(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  if (objc != 1) {
    return usageError(interp, Usage::CreateValues, objv[0]);
  }
  auto* values = new factout::GlobalListe;
  Tcl_Obj* handle = Tcl_NewObj();
  handle->typePtr = &GlobalListe_type;
  handle->internalRep.twoPtrValue.ptr1 = values;
  handle->internalRep.twoPtrValue.ptr2 = nullptr;
  Tcl_SetObjResult(interp, handle);
  return TCL_OK;
}

/* addInteger values ruleName arity value
 * Results: empty; an error with the conversion message for a word that isn't an integer,
 * or with the refusal of a value the byte code cannot hold.
 * Side effects: adds one integer value to the list. */
int addInteger(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  factout::GlobalListe* values = objc == 5 ? valuesOf(objv[1]) : nullptr;
  if (values == nullptr) {
    return usageError(interp, Usage::AddInteger, objv[0]);
  }
  int arity = 0;
  int value = 0;
  if (Tcl_GetIntFromObj(interp, objv[3], &arity) != TCL_OK ||
      Tcl_GetIntFromObj(interp, objv[4], &value) != TCL_OK) {
    return TCL_ERROR;
  }
  return finish(interp, factout::addIntegerParameter(*values, textOf(objv[2]), arity, value));
}

/* addString values ruleName arity value
 * Results: as addInteger.
 * Side effects: adds one atom value, the text of the last word. */
int addString(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  factout::GlobalListe* values = objc == 5 ? valuesOf(objv[1]) : nullptr;
  if (values == nullptr) {
    return usageError(interp, Usage::AddString, objv[0]);
  }
  int arity = 0;
  if (Tcl_GetIntFromObj(interp, objv[3], &arity) != TCL_OK) {
    return TCL_ERROR;
  }
  return finish(interp,
                factout::addStringParameter(*values, textOf(objv[2]), arity, textOf(objv[4])));
}

// Reads the words common to the two list commands: the handle, the arity and the count,
// which must not exceed the item words given. Returns the list, or null after an error.
factout::GlobalListe* listCommandWords(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[],
                                       int& arity, int& count, int& result) {
  factout::GlobalListe* values = objc >= 5 ? valuesOf(objv[1]) : nullptr;
  if (values == nullptr) {
    result = usageError(interp, Usage::AddInteger, objv[0]);
    return nullptr;
  }
  if (Tcl_GetIntFromObj(interp, objv[3], &arity) != TCL_OK ||
      Tcl_GetIntFromObj(interp, objv[4], &count) != TCL_OK) {
    result = TCL_ERROR;
    return nullptr;
  }
  if (count > objc - 5) {
    result = usageError(interp, Usage::AddInteger, objv[0]);
    return nullptr;
  }
  return values;
}

/* addIntegerArray values ruleName arity count item...
 * Results: as addInteger.
 * Side effects: adds one integer-list value of the first count items; a count of 0 or
 * less adds the atom list [EMPTYLIST]. */
int addIntegerArray(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  int arity = 0;
  int count = 0;
  int result = TCL_OK;
  factout::GlobalListe* values = listCommandWords(interp, objc, objv, arity, count, result);
  if (values == nullptr) {
    return result;
  }
  std::vector<std::int32_t> items(static_cast<std::size_t>(count > 0 ? count : 0));
  for (std::size_t i = 0; i < items.size(); ++i) {
    int item = 0;
    if (Tcl_GetIntFromObj(interp, objv[5 + i], &item) != TCL_OK) {
      return TCL_ERROR;
    }
    items[i] = item;
  }
  return finish(interp,
                factout::addIntegerArrayParameter(*values, textOf(objv[2]), arity, items));
}

/* addStringArray values ruleName arity count item...
 * Results: as addInteger.
 * Side effects: adds one atom-list value of the first count items' texts; a count of 0 or
 * less adds [EMPTYLIST]. */
int addStringArray(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  int arity = 0;
  int count = 0;
  int result = TCL_OK;
  factout::GlobalListe* values = listCommandWords(interp, objc, objv, arity, count, result);
  if (values == nullptr) {
    return result;
  }
  std::vector<std::string_view> items(static_cast<std::size_t>(count > 0 ? count : 0));
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i] = textOf(objv[5 + i]);
  }
  return finish(interp,
                factout::addStringArrayParameter(*values, textOf(objv[2]), arity, items));
}

/* generate values path
 * Results: empty; an error naming the path when the file cannot be written, or the
 * refusal of a list the byte code cannot hold (the list is then kept).
 * Side effects: writes the byte-code file, replacing it, and empties the list; the handle
 * stays valid. */
int generate(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  factout::GlobalListe* values = objc == 3 ? valuesOf(objv[1]) : nullptr;
  if (values == nullptr) {
    return usageError(interp, Usage::Generate, objv[0]);
  }
  return finish(interp, factout::generate(*values, std::string(textOf(objv[2]))));
}

// Options of update, in the order of their masks below.
const char* const updateOptions[] = {"windows", "files", "timers", "idle", "all", nullptr};
constexpr int kUpdateMasks[] = {
    TCL_WINDOW_EVENTS | TCL_DONT_WAIT, TCL_FILE_EVENTS | TCL_DONT_WAIT,
    TCL_TIMER_EVENTS | TCL_DONT_WAIT,  TCL_IDLE_EVENTS | TCL_DONT_WAIT,
    -1,
};

/* update ?windows | files | timers | idle | all?
 * Results: empty; an error for an unknown option or more than one.
 * Side effects: handles the pending events of the kinds chosen (every kind without an
 * option) until none is left, without waiting. */
int update(Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  int mask = -1;
  if (objc == 2) {
    int index = 0;
    if (Tcl_GetIndexFromObjStruct(interp, objv[1], updateOptions, sizeof(char*), "option", 0,
                                  &index) != TCL_OK) {
      return TCL_ERROR;
    }
    mask = kUpdateMasks[index];
  } else if (objc > 2) {
    Tcl_WrongNumArgs(interp, 1, objv, "?windows | files | timers | idle | all?");
    return TCL_ERROR;
  }
  while (Tcl_DoOneEvent(mask) != 0) {
  }
  Tcl_ResetResult(interp);
  return TCL_OK;
}

// No C++ exception may cross into Tcl: each command runs inside this guard.
using Command = int (*)(Tcl_Interp*, int, Tcl_Obj* const[]);
template <Command command>
int guarded(ClientData, Tcl_Interp* interp, int objc, Tcl_Obj* const objv[]) {
  const char* message = "internal error";
  try {
    return command(interp, objc, objv);
  } catch (const std::bad_alloc&) {
    message = "memory exhausted";
  } catch (const std::exception& error) {
    Tcl_SetObjResult(interp, Tcl_NewStringObj(error.what(), -1));
    return TCL_ERROR;
  } catch (...) {
  }
  Tcl_SetObjResult(interp, Tcl_NewStringObj(message, -1));
  return TCL_ERROR;
}

struct CommandEntry {
  const char* name;
  Tcl_ObjCmdProc* proc;
};

// Registered in this order; each command's namespace is the package that provides it,
// provided just before its first command.
constexpr CommandEntry kCommands[] = {
    {"::Quillmor::tcl::update", guarded<update>},
    {"::Quillmor::SBPGen::addInteger", guarded<addInteger>},
    {"::Quillmor::SBPGen::addIntegerArray", guarded<addIntegerArray>},
    {"::Quillmor::SBPGen::addString", guarded<addString>},
    {"::Quillmor::SBPGen::addStringArray", guarded<addStringArray>},
    {"::Quillmor::SBPGen::createValues", guarded<createValues>},
    {"::Quillmor::SBPGen::generate", guarded<generate>},
};

int initialise(Tcl_Interp* interp) {
  // Refusals reach the script as error results; nothing goes to the process's stderr.
  factout::setDiagnosticStream(nullptr);
  std::string provided;
  for (const CommandEntry& entry : kCommands) {
    const std::string_view name = entry.name;
    const std::string package(name.substr(2, name.rfind("::") - 2));
    if (package != provided) {
      if (Tcl_PkgProvideEx(interp, package.c_str(), "1.0", nullptr) == TCL_ERROR) {
        return TCL_ERROR;
      }
      provided = package;
    }
    Tcl_CreateObjCommand(interp, entry.name, entry.proc, nullptr, nullptr);
  }
  return TCL_OK;
}

}  // namespace
}  // namespace quillmor

/// Entry point called by Tcl's load: provides the packages Quillmor::tcl and
/// Quillmor::SBPGen (1.0) and creates their commands.
extern "C" DLLEXPORT int Quillmor_Init(Tcl_Interp* interp) {
  if (Tcl_InitStubs(interp, "8.5", 0) == nullptr) {
    return TCL_ERROR;
  }
  try {
    return quillmor::initialise(interp);
  } catch (...) {
    return TCL_ERROR;
  }
}
