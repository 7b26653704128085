/*
 * Decides whether the selected invoices may go to the pre-printed form, and builds the texts shown
 * when printing or cancelling them. The functions keep no state and show nothing themselves; the
 * caller displays what they return.
 */
#include "src/edocs/RegrasImpressaoFormulario.h"

namespace korva::edoc::formulario {

SelecaoImpressao VerificaSelecaoImpressao(const QStringList& Situacoes)
{
    SelecaoImpressao r;
    // There is no return here, yet an empty selection yields just this warning: it passes the size
    // test and the loop has nothing to visit.
    if (Situacoes.isEmpty()) {
        r.avisos << QStringLiteral("Atenção! Selecione uma nota para prosseguir! ");
        r.permitida = false;
    }
    // Exactly 50 is accepted; 51 returns at once, before any situation is looked at.
    if (Situacoes.size() > kMaximoNotasImpressao) {
        r.avisos << QStringLiteral("Atenção! Envio não permitido, selecione no máximo 50 Notas");
        r.permitida = false;
        return r;
    }
    // Stops at the first situation other than "D", so several such invoices still give one
    // warning.
    for (const QString& s : Situacoes) {
        if (s != QLatin1String("D")) {
            r.avisos << QStringLiteral("Atenção! Somente é permitido imprimir Notas em Digitação!");
            r.permitida = false;
            break;
        }
    }
    return r;
}

bool HabilitaFormulario(bool Habilitar, bool RomaneioAtivo) { return Habilitar && RomaneioAtivo; }

QString ErroLayoutNaoCadastrado(const QString& DescCategoria)
{
    return QStringLiteral("Layout não cadastrado na Categoria ") + DescCategoria + QStringLiteral("! Por favor, verifique!");
}

QString ErroSituacaoImpressa(const QString& Erro)
{
    return QStringLiteral("Problemas ao setar a situação da Nota para Impressa! ") + QLatin1Char('\r') + Erro;
}

QString PerguntaCancelamento() { return QStringLiteral("Deseja realmente Cancelar esta(s) Nota(s)?"); }

QString AvisoSomenteImpressa()
{
    return QStringLiteral("Atenção! Somente é permitido cancelar uma nota fiscal eletrônica na situação \"Impressa\"!");
}

QString ErroCancelamentoPais5860()
{
    return QStringLiteral("Ocorreu um erro durante o cancelamento da Nota.") + QLatin1Char('\r')
           + QStringLiteral("Verifique a mensagem destacada em vermelho no campo \"\"Progresso\"\" !");
}

QString AvisoOutroUsuarioImprimiu(const QString& Numero)
{
    return QStringLiteral("Atenção! A Nota %1 não está mais em digitação: outro usuário já a imprimiu.").arg(Numero);
}

}  // namespace korva::edoc::formulario
