// The input checks that the e-mail login form and the registration form share: an account of at most
// kMaxAccountBytes bytes (25 pass, 26 do not) and a password without a space or a tab. The texts are the
// keys of the localized alerts (the two forms word the refused password differently, so each keeps its own).
#pragma once

#include <cstddef>
#include <string>

class LoginFormCheck {
public:
    static constexpr std::size_t kMaxAccountBytes = 25;
    static constexpr const char* kAccountTooLong = "账号必须是0到26位的数字和字符组合";
    static constexpr const char* kPasswordEmpty = "密码不能为空";
    static constexpr const char* kNotAnEmail = "邮箱格式有误";

    static bool accountFits(const std::string& account) { return account.size() <= kMaxAccountBytes; }
    static bool hasBlank(const std::string& password) { return password.find_first_of(" \t") != std::string::npos; }
};
