#pragma once

#include <gtest/gtest.h>

#include <string>

namespace corvella::testing {

// Names each row of a parameterised table after its `name` member, so a
// failure says which case broke: INSTANTIATE_TEST_SUITE_P(..., rowName{}).
struct RowName
{
    template <class Row> std::string operator()(const ::testing::TestParamInfo<Row> &row) const
    {
        return std::string(row.param.name);
    }
};

} // namespace corvella::testing
