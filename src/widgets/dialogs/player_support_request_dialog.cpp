/*
 * Turns a support request into a mailto link and opens the terms and privacy pages. Start connects
 * each button to its action. Sending looks up the current account, MailLink puts its user ID into
 * the body template and escapes the parts of the link, and the result goes to Engine::OpenUrl. The
 * two page addresses are opened as they stand, unescaped.
 */
#include "widgets/dialogs/player_support_request_dialog.h"

#include "core/game.h"
#include "core/startup/game_manager.h"
#include "core/util/format.h"
#include "engine/platform/url_opener.h"
#include "services/account/player_account_details.h"
#include "widgets/common/ui.h"

namespace Brimvale {
namespace {

/// Leaves a URI's reserved characters alone, except & and #: those would end the field, or begin another.
std::string EscapeForMailLink(std::string_view text) {
    // The percent sign is not in the list, so a literal % becomes %25 and cannot pass for the
    // start of an escape. Example: "a & b" gives "a%20%26%20b".
    constexpr std::string_view kKept = "-._~:/?[]@!$'()*+,;=";
    std::string escaped;
    for (const char letter : text) {
        const auto byte = static_cast<unsigned char>(letter);
        // Bytes from 0x80 up never count as alphanumeric, whatever the C locale says, so the UTF-8
        // pair C3 A9 becomes %C3%A9. The unsigned cast matters too: std::isalnum is undefined for
        // a negative char.
        const bool kept = (byte < 0x80 && std::isalnum(byte)) || kKept.find(letter) != std::string_view::npos;
        escaped += kept ? std::string(1, letter) : Format("%{0:X2}", byte);
    }
    return escaped;
}

}  // namespace

void PlayerSupportRequestDialog::Describe(Engine::Fields& f) {
    GenericDialog::Describe(f);
    f.Required("SendRequestButton", SendRequestButton);
    f.Required("PrivacyPolicyButton", PrivacyPolicyButton);
    f.Required("TOSButton", TOSButton);
    f.Required("CloseButton", CloseButton);
    f("PrivacyPolicyURL", PrivacyPolicyURL);
    f("TOSURL", TOSURL);
    f("SupportEmailAddress", SupportEmailAddress);
    f("EmailSubject", EmailSubject);
    f("EmailTemplate", EmailTemplate);
}

void PlayerSupportRequestDialog::Start() {
    SendRequestButton->Clicked.Add([this] { SendSupportRequest(); });
    PrivacyPolicyButton->Clicked.Add([this] { OpenPrivacyPolicy(); });
    TOSButton->Clicked.Add([this] { OpenTOS(); });
    CloseButton->Clicked.Add([this] { Close(); });
}

void PlayerSupportRequestDialog::OpenTOS() const {
    if (!TOSURL.empty()) Engine::OpenUrl(TOSURL);
}

void PlayerSupportRequestDialog::OpenPrivacyPolicy() const {
    if (!PrivacyPolicyURL.empty()) Engine::OpenUrl(PrivacyPolicyURL);
}

void PlayerSupportRequestDialog::SendSupportRequest() const {
    const Game* game = GameManager::CurrentGame();
    // Null without a game or without account details. The mail still opens then, with "Not
    // available" as the ID.
    const PlayerAccountDetails* account = game ? game->Player.accountDetails.get() : nullptr;
    Engine::OpenUrl(MailLink(account ? account->userId : "Not available"));
}

std::string PlayerSupportRequestDialog::MailLink(const std::string& userId) const {
    // The template is filled before it is escaped, so an & or # in the ID cannot end the body
    // field.
    return "mailto:" + EscapeForMailLink(SupportEmailAddress) + "?subject=" + EscapeForMailLink(EmailSubject) +
           "&body=" + EscapeForMailLink(Format(EmailTemplate, userId));
}

}  // namespace Brimvale
