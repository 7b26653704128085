#pragma once

#include <QString>
#include <QStringList>

// Invoices printed on pre-printed forms and their cancellation, window-free:
// the selection's refusals, the panel's switches and the texts shown.
namespace korva::edoc::formulario {

inline constexpr int kMaximoNotasImpressao = 50;
// The job's page: 18 x 18 cm, the form named "Custom".
inline constexpr int kLarguraFormularioCm = 18;
inline constexpr int kAlturaFormularioCm = 18;
inline const QString kNomeFormulario = QStringLiteral("Custom");

struct SelecaoImpressao {
    QStringList avisos;  // shown in order
    bool permitida = true;
};

// The selected invoices' situations: none selected is warned and the other
// checks still run; more than 50 stops at once; any not in typing ('D') refuses.
SelecaoImpressao VerificaSelecaoImpressao(const QStringList& Situacoes);

// "Formulário" only while the romaneio page is the active one.
bool HabilitaFormulario(bool Habilitar, bool RomaneioAtivo);

QString ErroLayoutNaoCadastrado(const QString& DescCategoria);
QString ErroSituacaoImpressa(const QString& Erro);
QString PerguntaCancelamento();
QString AvisoSomenteImpressa();
QString ErroCancelamentoPais5860();
// Another clerk printed (or cancelled) the invoice meanwhile: nothing printed.
QString AvisoOutroUsuarioImprimiu(const QString& Numero);

}  // namespace korva::edoc::formulario
