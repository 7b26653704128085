/*
 * Tells which search modes leave the ticking to the user and cuts the text of cheque readers into
 * usable fields.
 */
#include "src/payments/RegrasChequesTerceiro.h"

#include "src/foundation/core/Texto.h"

namespace korva::pagamento::cheques_terceiro {

bool UsuarioMarca(ModoPesquisa modo) { return modo == ModoPesquisa::Cliente || modo == ModoPesquisa::Periodo; }

QString RemoveCaracteresCMC7(const QString& texto) { return korva::RetiraCaracteresInvalidos(texto); }

std::optional<CamposCmc7> CortaPacoteCheque(const QString& pacote)
{
    // Offsets count from 0, and the last cut ends at 25 + 6 = 31, so a shorter packet would yield
    // a truncated account.
    if (pacote.size() < 31)
        return std::nullopt;
    return CamposCmc7{pacote.mid(0, 3), pacote.mid(3, 4), pacote.mid(12, 6), pacote.mid(25, 6)};
}

QString LimpaPacoteCodigoBarras(const QString& pacote)
{
    QString limpo = pacote;
    limpo.remove(u'<').remove(u'>');
    return limpo;
}

}  // namespace korva::pagamento::cheques_terceiro
