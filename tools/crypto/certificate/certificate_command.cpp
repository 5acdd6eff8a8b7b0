#include "tools/crypto/certificate/certificate_command.h"

#include <ctime>
#include <optional>
#include <string_view>
#include <vector>

#include "core/cli/input.h"
#include "core/json/json.h"
#include "core/rows.h"
#include "tools/crypto/certificate/certificate.h"

namespace quillbarn {
namespace {

// Unix milliseconds of the years 0 to 9999, which every certificate time falls within.
constexpr std::int64_t kEarliestNow = -62167219200000;
constexpr std::int64_t kLatestNow = 253402300799999;

}  // namespace

CommandResult certificateReadCommand(const CommandArgs& args) {
  const std::int64_t now = args.integer("now", kEarliestNow, kLatestNow);
  const std::int64_t nowSeconds = (now - (now < 0 ? 999 : 0)) / 1000;  // rounded down
  const Expected<std::vector<CertificateCard>> cards =
      readCertificates(args.string("text"), nowSeconds);
  if (!cards) return failure(cards.error());
  json::Builder builder;
  builder.beginObject();
  builder.key("cards");
  builder.beginArray();
  for (const CertificateCard& card : *cards) {
    builder.beginObject();
    builder.key("title");
    builder.string(card.title);
    addRows(builder, card.rows);
    builder.end();
  }
  builder.end();
  builder.end();
  return jsonReply(std::move(builder).finish());
}

int certCli(CliIo& io) {
  if (io.args().size() > 1) return io.usage();
  const std::optional<std::string_view> input = readCliInput(io, 0);
  if (!input) return kCliFailure;
  const Expected<std::vector<CertificateCard>> cards = readCertificates(*input, std::time(nullptr));
  if (!cards) return cliStatus(io, cards);
  for (std::size_t i = 0; i < cards->size(); ++i) {
    const CertificateCard& card = (*cards)[i];
    io.out().write((i > 0 ? "\n" : "") + card.title + "\n");
    for (const Row& row : card.rows) io.out().write(row.label + ": " + row.value + "\n");
  }
  return 0;
}

}  // namespace quillbarn
