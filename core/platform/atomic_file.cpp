/*
 * Replaces a file's contents in one step by writing a temporary file in the target's folder and
 * renaming it over the target. create() opens the temporary and sets its permissions, write() may
 * be called repeatedly, and commit() syncs, closes and renames. The descriptor carries the state:
 * once it is -1, write() and commit() return an error and the destructor does nothing. Until the
 * rename, the target keeps its old contents.
 */
#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <utility>

namespace quillbarn {
namespace {

std::string reasonOf(int error) {
  switch (error) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return "磁盘空间不足";
    case EACCES:
    case EPERM:
      return "没有写入权限";
    case EROFS:
      return "文件系统为只读";
    case ENOENT:
    case ENOTDIR:
      return "文件夹不存在";
    default:
      return "系统错误 " + std::to_string(error);
  }
}

Unexpected writeFailure(const std::filesystem::path& target, int error) {
  return failure("无法写入文件 " + target.string() + "：" + reasonOf(error));
}

// Where the bytes really go: a symbolic link keeps pointing at the file it named.
std::filesystem::path resolvedTarget(const std::filesystem::path& target) {
  std::error_code error;
  if (!std::filesystem::is_symlink(target, error)) return target;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(target, error);
  return error ? target : resolved;
}

mode_t currentUmask() {
  const mode_t mask = umask(0);
  umask(mask);
  return mask;
}

}  // namespace

Expected<AtomicFile> AtomicFile::create(const std::filesystem::path& asked, mode_t mode) {
  const std::filesystem::path target = resolvedTarget(asked);
  std::filesystem::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // A hidden name beside the target, so that the rename stays within one file system.
  std::string name = ".";
  name += target.filename().native();
  name += ".XXXXXX";
  std::string pattern = (folder / name).native();
  // mkostemp overwrites the six X's in place, so afterwards the pattern holds the real name that
  // is later renamed or unlinked.
  const int descriptor = mkostemp(pattern.data(), O_CLOEXEC);
  if (descriptor < 0) return writeFailure(target, errno);

  struct stat existing {};
  // An existing target's bits are narrowed by mode, so 0644 with mode 0600 gives 0600; a new file
  // follows the umask, so 0666 under 022 gives 0644.
  const mode_t wanted = stat(target.c_str(), &existing) == 0 ? (existing.st_mode & 07777) & mode
                                                             : mode & ~currentUmask();
  AtomicFile file(target, pattern, descriptor);
  if (fchmod(descriptor, wanted) != 0) return file.failed(errno);
  return file;
}

AtomicFile::AtomicFile(std::filesystem::path target, std::filesystem::path temporary,
                       int descriptor)
    : target_(std::move(target)), temporary_(std::move(temporary)), descriptor_(descriptor) {}

// The source is left at -1, so its destructor cannot close the descriptor or unlink the temporary
// that now belongs to this object.
AtomicFile::AtomicFile(AtomicFile&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::move(other.temporary_)),
      descriptor_(std::exchange(other.descriptor_, -1)) {}

AtomicFile::~AtomicFile() { discard(); }

void AtomicFile::discard() {
  if (descriptor_ < 0) return;
  close(descriptor_);
  descriptor_ = -1;
  unlink(temporary_.c_str());
}

// The error arrives by value, so the close and unlink in discard() cannot change the errno being
// reported.
Unexpected AtomicFile::failed(int error) {
  discard();
  return writeFailure(target_, error);
}

Expected<> AtomicFile::write(std::string_view bytes) {
  if (descriptor_ < 0) return writeFailure(target_, EBADF);
  while (!bytes.empty()) {
    // A write may take fewer bytes than asked, so the loop goes on with the rest.
    const ssize_t written = ::write(descriptor_, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return failed(errno);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

Expected<> AtomicFile::commit() {
  if (descriptor_ < 0) return writeFailure(target_, EBADF);
  // Flushed before the rename, so that a crash of the machine cannot leave the new name on
  // missing contents.
  if (fdatasync(descriptor_) != 0) return failed(errno);
  // The descriptor is already -1 when close reports, so discard() would return early; the failure
  // paths from here on unlink the temporary themselves.
  if (close(std::exchange(descriptor_, -1)) != 0) {
    const int error = errno;
    unlink(temporary_.c_str());
    return writeFailure(target_, error);
  }
  if (rename(temporary_.c_str(), target_.c_str()) != 0) {
    const int error = errno;
    unlink(temporary_.c_str());
    return writeFailure(target_, error);
  }
  return {};
}

Expected<> writeFileAtomically(const std::filesystem::path& target, std::string_view bytes,
                               mode_t mode) {
  Expected<AtomicFile> file = AtomicFile::create(target, mode);
  if (!file) return failure(file.error());
  if (Expected<> written = file->write(bytes); !written) return written;
  return file->commit();
}

}  // namespace quillbarn
