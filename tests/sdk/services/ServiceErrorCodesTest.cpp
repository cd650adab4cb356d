/*
 * Looks up a sample of service error codes in the generated enum and compares the description
 * attached to each one with a table of expected values. The descriptions are read from the enum's
 * descriptor at run time, so a change in the schema shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "ErrorCode.pb.h"
#include "ErrorCodeDesc.pb.h"

namespace {

using Kavrin::Global::Api::Errors::ErrorCategoryValues::Critical;
namespace Severity = Kavrin::Global::Api::Errors::ErrorSeverityValues;
namespace ClientSet = Kavrin::Global::Api::Errors::ErrorClientSetValues;

struct ServiceCode {
    int number;
    const char* text;
    Kavrin::Global::Api::Errors::ErrorSeverity severity;
    Kavrin::Global::Api::Errors::ErrorClientSet clientSet;
    // Expected remap number; several rows expect 0.
    int remap;
};

// The descriptions that a host shows for the services' own codes: one row per kind of service.
TEST(ServiceErrorCodes, DescribeTheirTextSeverityAndClientSet) {
    const ServiceCode cases[] = {
        {22000, "Banner configuration not found.", Severity::Critical, ClientSet::Banners, 0},
        {22006, "Banners configuration is not correct.", Severity::Critical, ClientSet::Banners, 6},
        {20000, "Register code expired", Severity::Expected, ClientSet::Account, 0},
        {22100, "Cannot generate Qr code for passed context.", Severity::Critical, ClientSet::Account, 10},
        {23307, "Cross save feature is disabled.", Severity::Critical, ClientSet::CrossSaves, 0},
        {23654, "Invalid container id key.", Severity::Critical, ClientSet::ContainerTransfer, 4},
    };
    const auto* codes = Kavrin::Global::Api::Errors::ErrorCode_descriptor();
    for (const ServiceCode& code : cases) {
        const auto* value = codes->FindValueByNumber(code.number);
        // A missing code ends the whole test, because its options could not be read; the checks
        // below let the remaining rows run.
        ASSERT_NE(value, nullptr) << code.number;
        // An enum value without this option yields a default description, which then fails the
        // text comparison.
        const auto desc = value->options().GetExtension(Kavrin::Global::Api::Errors::desc);
        EXPECT_EQ(desc.ErrorText(), code.text) << code.number;
        EXPECT_EQ(desc.ErrorSeverity(), code.severity) << code.number;
        // The category is not in the table because every row expects the same one.
        EXPECT_EQ(desc.ErrorCategory(), Critical) << code.number;
        EXPECT_EQ(desc.ErrorClientSet(), code.clientSet) << code.number;
        EXPECT_EQ(desc.UeErrorRemapValue(), code.remap) << code.number;
    }
}

}  // namespace
