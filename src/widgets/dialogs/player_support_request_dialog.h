#pragma once

#include "widgets/dialogs/generic_dialog.h"

namespace Brimvale {

/// Opens the terms and privacy pages, and starts a mail to the operator's support.
class PlayerSupportRequestDialog final : public GenericDialog {
public:
    std::string PrivacyPolicyURL;  ///< Nothing opens while an address is empty.
    std::string TOSURL;
    std::string SupportEmailAddress = "support@vexel.example";
    std::string EmailSubject = "Vexel Player Support Request";
    std::string EmailTemplate;  ///< The body; "{0}" stands for the user ID.

    void OpenTOS() const;
    void OpenPrivacyPolicy() const;
    void SendSupportRequest() const;
    std::string MailLink(const std::string& userId) const;

    void Describe(Engine::Fields& f) override;

private:
    void Start() override;

    ButtonRef SendRequestButton;
    ButtonRef PrivacyPolicyButton;
    ButtonRef TOSButton;
    ButtonRef CloseButton;
};

}  // namespace Brimvale
