#pragma once

#include <QString>
#include <QVariant>

namespace korva::titulo_pagar {

// The titles list, created unseen on one title of one company (open,
// settled and overdue), and its detail shown modally for reading only:
// nothing can be typed or saved, the observations scroll. Approval rights
// follow the title's approval and sight rows. The list goes with the call.
void MostraTituloSomenteLeitura(const QVariant& codigoEmpresa, const QVariant& sequencialTitulo, const QString& usuario);

}  // namespace korva::titulo_pagar
