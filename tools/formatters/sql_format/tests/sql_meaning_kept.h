#pragma once

// Checks that formatted SQL means what its input meant: the same tokens, literals and comments
// in the same order, white space removed nowhere and added only where a line may break, and
// every comment still on a line of its own or still after the code it followed.

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>
#include <vector>

#include "tools/formatters/sql_format/sql_scanner.h"

namespace quillbarn {

inline void expectMeaningKept(std::string_view input, std::string_view output) {
  const std::vector<SqlToken> in = tokenizeSql(input);
  const std::vector<SqlToken> out = tokenizeSql(output);
  ASSERT_EQ(in.size(), out.size()) << output;
  for (std::size_t i = 0; i < in.size(); ++i) {
    ASSERT_EQ(in[i].kind, out[i].kind) << "token " << i << " of\n" << output;
    ASSERT_EQ(in[i].text, out[i].text) << "token " << i << " of\n" << output;
    if (i == 0) continue;
    if (!in[i].gap().empty()) {
      EXPECT_FALSE(out[i].gap().empty()) << "joined before " << out[i].text << " in\n" << output;
    } else if (!out[i].gap().empty()) {
      EXPECT_TRUE(sqlMaySeparate(in[i - 1], in[i])) << "split before " << out[i].text << " in\n"
                                                    << output;
    }
    if (in[i].isComment()) {
      EXPECT_EQ(in[i].breaksBefore > 0, out[i].breaksBefore > 0)
          << "comment moved: " << out[i].text << " in\n"
          << output;
    }
  }
}

}  // namespace quillbarn
