// Path text rules and the existence and directory operations.
#include "utilities/path.h"

#include <system_error>
#include <utility>

namespace utilities {

Path::Path(std::string path) : path_(std::move(path)) {
  // A NUL would silently cut the text short at the system-call boundary, so such a text
  // names no file at all rather than a different one.
  usable_ = !path_.empty() && path_.find('\0') == std::string::npos;
  if (usable_) internalPath_ = std::filesystem::path(path_);
}

Path Path::get(std::string path) { return Path(std::move(path)); }

std::string_view Path::name() const {
  std::string_view text = path_;
  const std::size_t slash = text.rfind('/');
  return slash == std::string_view::npos ? text : text.substr(slash + 1);
}

std::string_view Path::extension() const {
  const std::string_view n = name();
  const std::size_t dot = n.find('.');
  return dot == std::string_view::npos ? n : n.substr(dot);
}

std::string_view Path::nameWithoutExtension() const {
  const std::string_view n = name();
  return n.substr(0, n.size() - extension().size());
}

Path Path::resolve(std::string_view child) const {
  if (path_.empty()) return Path(std::string(child));
  std::string joined;
  joined.reserve(path_.size() + 1 + child.size());
  joined.append(path_).append("/").append(child);
  return Path(std::move(joined));
}

bool exists(const Path& path) {
  if (!path.usable()) return false;
  std::error_code error;
  // status() follows symbolic links, so a dangling link reports not_found.
  return std::filesystem::exists(std::filesystem::status(path.internalPath(), error));
}

bool createDirectory(const Path& path) {
  if (!path.usable()) return false;
  std::error_code error;
  // create_directory reports false without an error when the directory was already there.
  return std::filesystem::create_directory(path.internalPath(), error) && !error;
}

}  // namespace utilities
