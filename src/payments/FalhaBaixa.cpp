/*
 * Turns the exception a failed settlement left into the text of one error box, by rethrowing it
 * and matching its type.
 */
#include "src/payments/FalhaBaixa.h"

#include "platform/core/Exceptions.h"
#include "platform/ui/DialogService.h"

#include <QString>

namespace korva::pagamento {

namespace {

QString TextoErro(const std::exception_ptr& erro)
{
    try {
        // The pointer must hold an exception: rethrowing a null one is undefined, and the last
        // catch would not cover it.
        std::rethrow_exception(erro);
    } catch (const platform::Exception& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("Erro desconhecido.");
    }
}

}  // namespace

void MostraFalhaBaixa(const std::exception_ptr& erro)
{
    platform::ui::MessageBox(TextoErro(erro), QStringLiteral(".:: Advertência ::."),
                             platform::ui::MB_OK | platform::ui::MB_ICONERROR);
}

}  // namespace korva::pagamento
