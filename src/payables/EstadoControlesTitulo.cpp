/*
 * Decides, from a snapshot of a title's situation, which controls of its window are enabled,
 * read-only, visible or coloured. The rules act on controls by name through ControlesTitulo, and
 * Todas runs them in sequence over the same controls, so the last rule to touch a control wins.
 * Some rules read back what earlier ones left: the currency rule asks whether the currency is
 * still enabled, and the final colouring follows the enabled state. The steps also share
 * alteraDistribuicao, which the approval rule may replace before the edit mode uses it.
 */
#include "src/payables/EstadoControlesTitulo.h"

namespace korva::titulo_pagar {

namespace {

const QString kOrigem = QStringLiteral("RG_Origem");
const QString kAbaNota = QStringLiteral("TabSheet6");
const QString kRotuloNota = QStringLiteral("Label32");

// The edit stands first in this list, as in kFornecedor and kMoeda: first() picks it for the
// read-only and colour calls, so the order must be kept.
const QStringList kEmpresa{QStringLiteral("DBEdit20"), QStringLiteral("b_Empresa")};
const QStringList kLocal{QStringLiteral("DBEdit13"), QStringLiteral("B_Local")};
const QStringList kEspecie{QStringLiteral("DBEdit15"), QStringLiteral("B_Especie")};
const QStringList kFornecedor{QStringLiteral("DBEdit2"), QStringLiteral("b_Fornecedor")};
// Both names are also in kCamposValores, so AtivaDesativaControle overrides whatever the approval
// rules decided for the currency.
const QStringList kMoeda{QStringLiteral("DBEdit4"), QStringLiteral("b_indice")};
const QStringList kVencimentos{QStringLiteral("DBDateEdit2"), QStringLiteral("DBDateEdit3")};
const QStringList kDescontos{QStringLiteral("VarezuDBCalcEdit4"), QStringLiteral("DBComboBox1"),
                             QStringLiteral("DBDateEdit4")};
const QStringList kObservacoes{QStringLiteral("edmObservacao"), QStringLiteral("edmObservacaoPagEletronico")};
// The order counts: mid(0, 3) takes b_adiciona, b_modifica and b_exclui, which can stay usable
// while the other three are off.
const QStringList kBotoesCusto{QStringLiteral("b_adiciona"), QStringLiteral("b_modifica"),
                               QStringLiteral("b_exclui"),  QStringLiteral("Adiciona1"),
                               QStringLiteral("Modifica1"), QStringLiteral("Exclui1")};
// Amounts and bank fields that the edit mode gives or takes.
const QStringList kCamposValores{QStringLiteral("DBEdit4"),  QStringLiteral("dbMultaPerc"), QStringLiteral("dbMoraPerc"),
                                 QStringLiteral("DBEdit12"), QStringLiteral("DBEdit8"),     QStringLiteral("DBEdit9"),
                                 QStringLiteral("DBEdit16"), QStringLiteral("DBEdit10"),    QStringLiteral("DBEdit11"),
                                 QStringLiteral("DBEdit14"), QStringLiteral("b_indice"),    QStringLiteral("b_Banco")};
// What rule 17 colours by its enabled state.
const QStringList kColoridos{QStringLiteral("DBEdit20"),    QStringLiteral("DBEdit15"),    QStringLiteral("DBEdit1"),
                             QStringLiteral("DBDateEdit1"), QStringLiteral("DBDateEdit2"), QStringLiteral("DBDateEdit3"),
                             QStringLiteral("DBEdit7"),     QStringLiteral("DBEdit2"),     QStringLiteral("DBEdit4")};

}  // namespace

// The academic item goes in before "O", so "O" is at index 5 without it and at 6 with it. The
// rules therefore address items by code, not by index.
QList<ItemOrigem> ItensOrigem(bool utilizaAcademico)
{
    QList<ItemOrigem> itens{{QStringLiteral("Notas de Entradas"), QStringLiteral("M")},
                            {QStringLiteral("Contratos"), QStringLiteral("T")},
                            {QStringLiteral("Adiantamento"), QStringLiteral("A")},
                            {QStringLiteral("Outras Despesas"), QStringLiteral("D")},
                            {QStringLiteral("Previsões"), QStringLiteral("P")}};
    if (utilizaAcademico)
        itens << ItemOrigem{QStringLiteral("Acadêmico"), QStringLiteral("C")};
    itens << ItemOrigem{QStringLiteral("Conversão"), QStringLiteral("O")}
          << ItemOrigem{QStringLiteral("Folha Pagamento"), QStringLiteral("L")};
    return itens;
}

RegrasEstadoTitulo::RegrasEstadoTitulo(const SituacaoTitulo& situacao, ControlesTitulo& controles)
    : situacao_(situacao), c_(controles)
{
}

void RegrasEstadoTitulo::Habilita(const QStringList& nomes, bool habilitado)
{
    for (const QString& nome : nomes)
        c_.Habilita(nome, habilitado);
}

void RegrasEstadoTitulo::SomenteLeitura(const QStringList& nomes, bool somenteLeitura)
{
    for (const QString& nome : nomes)
        c_.SomenteLeitura(nome, somenteLeitura);
}

// Replicated data locks the company twice, disabled and read-only; otherwise both locks are
// lifted. Rules 9 and 16 may still change the result later.
void RegrasEstadoTitulo::EmpresaPorReplicacao()
{
    Habilita(kEmpresa, !situacao_.replicacaoDados);
    c_.SomenteLeitura(kEmpresa.first(), situacao_.replicacaoDados);
}

void RegrasEstadoTitulo::AbaNotaPorOrigem()
{
    const bool nota = situacao_.origem == QLatin1String("M") || situacao_.origem == QLatin1String("T")
                      || situacao_.origem == QLatin1String("A");
    c_.Mostra(kAbaNota, nota);
    c_.Mostra(kRotuloNota, nota);
}

// Sets the starting state by whether the title is new, awaiting approval or approved. While the
// note window is open, the origin group is left as it stands in all three rules.
void RegrasEstadoTitulo::NovoAprovacaoIntegrado()
{
    const SituacaoTitulo& s = situacao_;
    // A forecast that comes from a contract keeps its origin locked in rule 1 and in the approved
    // branch of rule 2.
    const bool previsaoDeContrato = s.origem == QLatin1String("P") && s.cadastroContrato;
    const QStringList principais = kEspecie + kVencimentos + kMoeda + kFornecedor
                                   + QStringList{QStringLiteral("DBEdit1"), QStringLiteral("DBEdit7")};
    // Rule 1.
    if (s.inserindo) {
        if (!s.janelaNotaAberta)
            c_.Habilita(kOrigem, !previsaoDeContrato);
        Habilita(kEmpresa + principais, true);
        AbaNotaPorOrigem();
    }
    // Rule 2.
    if (!s.inserindo && s.aprovacaoPagamento) {
        // "A" and "V" both count as approved here, although rule 14 later groups "V" with the
        // pending "N".
        const bool aprovado = s.situacaoAprovacao == QLatin1String("A") || s.situacaoAprovacao == QLatin1String("V");
        if (!aprovado) {
            if (!s.janelaNotaAberta)
                c_.Habilita(kOrigem, true);
            Habilita(principais + kDescontos, true);
            c_.Colore(QStringLiteral("DBComboBox1"), true);
            AbaNotaPorOrigem();
        } else if (s.origem != QLatin1String("P")) {
            Habilita(kLocal, false);
            if (!s.janelaNotaAberta)
                c_.Habilita(kOrigem, false);
            Habilita(kEspecie, false);
            c_.Habilita(QStringLiteral("DBEdit1"), true);
            Habilita(QStringList{QStringLiteral("DBDateEdit1"), QStringLiteral("DBEdit7")} + kVencimentos + kMoeda
                         + kFornecedor + kDescontos,
                     false);
            c_.Mostra(kAbaNota, true);
            c_.Mostra(kRotuloNota, true);
            SomenteLeitura(kObservacoes, false);
            c_.Colore(QStringLiteral("DBComboBox1"), false);
        } else {
            // An approved forecast stays largely open; supplier and discounts are not named here
            // and keep the state they had.
            if (!s.janelaNotaAberta)
                c_.Habilita(kOrigem, !previsaoDeContrato);
            Habilita(kEspecie + kVencimentos + kMoeda + QStringList{QStringLiteral("DBEdit1"), QStringLiteral("DBEdit7")},
                     true);
            c_.Mostra(kAbaNota, false);
            c_.Mostra(kRotuloNota, false);
        }
        EmpresaPorReplicacao();
        if (aprovado && s.alteraDistribuicaoUsuario) {
            // The user's own right replaces the one in the snapshot, and AtivaDesativaControle
            // reads the new value when the title is locked. With ativaOuDesativa on, that method
            // enables the three buttons regardless.
            situacao_.alteraDistribuicao = *s.alteraDistribuicaoUsuario;
            Habilita(kBotoesCusto.mid(0, 3), situacao_.alteraDistribuicao);
        }
    }
    // Rule 3.
    if (s.dataIntegracao && s.recnoDataflex && !s.janelaNotaAberta)
        c_.Habilita(kOrigem, true);
}

// Opens or closes the window as a whole. The open branch does not touch species, supplier, due
// dates or discounts, which keep what the approval rules gave them; the closed branch sets them
// explicitly by alteraTituloPagar.
void RegrasEstadoTitulo::AtivaDesativaControle()
{
    const SituacaoTitulo& s = situacao_;
    const QStringList cabecalho = kEspecie + kFornecedor + kVencimentos + QStringList{QStringLiteral("DBEdit7")} + kDescontos;
    const QStringList numero{QStringLiteral("DBEdit1"), QStringLiteral("b_Matricula")};
    if (s.ativaOuDesativa) {
        EmpresaPorReplicacao();
        Habilita(kLocal, true);
        if (!s.janelaNotaAberta) {
            c_.SomenteLeitura(kOrigem, false);
            c_.Mostra(QStringLiteral("B_Novo"), true);
            c_.Habilita(QStringLiteral("Novo1"), true);
        }
        Habilita(QStringList{QStringLiteral("b_parcela")} + kBotoesCusto + kCamposValores
                     + QStringList{QStringLiteral("b_add_ocorrencia"), QStringLiteral("b_del_ocorrencia")},
                 true);
        SomenteLeitura(kObservacoes, false);
        Habilita(numero + QStringList{QStringLiteral("dbEdtTaxaBoleto"), QStringLiteral("GridAnexos")}, true);
        return;
    }
    Habilita(kLocal, false);
    if (!s.janelaNotaAberta)
        c_.SomenteLeitura(kOrigem, true);
    // The instalment button stays usable even on a locked title, until rule 12 or 13 takes it
    // away.
    c_.Habilita(QStringLiteral("b_parcela"), true);
    Habilita(kBotoesCusto.mid(0, 3), s.alteraDistribuicao);
    Habilita({QStringLiteral("Novo1"), QStringLiteral("Adiciona1"), QStringLiteral("Modifica1"),
              QStringLiteral("Exclui1"), QStringLiteral("B_Novo")},
             false);
    Habilita(kCamposValores + QStringList{QStringLiteral("dbEdtTaxaBoleto")}, false);
    EmpresaPorReplicacao();
    // The right to alter reopens the header and the title number while the amounts closed above
    // stay closed. Only the first observation can be typed into; the electronic payment one
    // remains read-only.
    if (s.alteraTituloPagar) {
        Habilita(cabecalho, true);
        c_.Colore(QStringLiteral("DBComboBox1"), true);
        c_.SomenteLeitura(QStringLiteral("edmObservacao"), false);
        c_.SomenteLeitura(QStringLiteral("edmObservacaoPagEletronico"), true);
        Habilita(numero, true);
    } else {
        Habilita(cabecalho + QStringList{QStringLiteral("DBDateEdit1")}, false);
        c_.Colore(QStringLiteral("DBComboBox1"), false);
        SomenteLeitura(kObservacoes, true);
        Habilita(numero, false);
    }
}

void RegrasEstadoTitulo::MetodoCEDevolucao()
{
    const SituacaoTitulo& s = situacao_;
    // Rule 6.
    if (s.metodoC) {
        if (s.recnoArmazenado) {
            Habilita(kLocal + kFornecedor, true);
            c_.Colore(kFornecedor.first(), true);
        }
        if (s.inserindo || s.alterando) {
            // With a stored record the place is open. When altering without one, it needs more
            // than one day to the due date: 2 opens it, 1 does not. A title from the list, or one
            // stored as "N", opens it whatever the date.
            bool local = s.recnoArmazenado;
            if (!local && s.alterando)
                local = s.diasAteVencimento > 1;
            if (s.alterando && (s.listaTitulo || s.situacaoArmazenada == QLatin1String("N")))
                local = true;
            // A new title without a stored record is skipped, so the place keeps the state set by
            // the earlier rules.
            if (s.recnoArmazenado || s.alterando)
                Habilita(kLocal, local);
        }
    }
    // Rule 7.
    if (s.devolucao) {
        c_.Habilita(QStringLiteral("B_Novo"), false);
        c_.Habilita(QStringLiteral("Novo1"), false);
    }
}

void RegrasEstadoTitulo::MoedaEEmpresa()
{
    // Rule 8.
    if (c_.Habilitado(kMoeda.first())) {
        Habilita(kMoeda, !situacao_.historicoPagamento);
        c_.Colore(kMoeda.first(), !situacao_.historicoPagamento);
    }
    // Rule 9.
    if (situacao_.inserindo) {
        Habilita(kEmpresa, true);
        c_.SomenteLeitura(kEmpresa.first(), false);
    }
}

void RegrasEstadoTitulo::ItensEFolha()
{
    const SituacaoTitulo& s = situacao_;
    // Rule 10.
    if (s.origem == QLatin1String("O"))
        c_.Habilita(kOrigem, false);
    else
        c_.HabilitaOrigem(QStringLiteral("O"), false);
    if (s.inserindo || s.alterando)
        c_.HabilitaOrigem(QStringLiteral("L"), false);
    // Rule 11.
    if (s.origem == QLatin1String("L"))
        Habilita(QStringList{QStringLiteral("DBEdit1"), QStringLiteral("DBEdit18"), QStringLiteral("B_Contrato"),
                             QStringLiteral("DBEdit7"), QStringLiteral("dbdtDocumento"), QStringLiteral("b_Matricula"),
                             QStringLiteral("DBDateEdit1"), QStringLiteral("edmObservacao"),
                             QStringLiteral("dbEdtTaxaBoleto"), kOrigem}
                     + kFornecedor + kLocal + kEspecie + kEmpresa + kCamposValores + kVencimentos + kDescontos,
                 false);
}

void RegrasEstadoTitulo::AdiantamentoNotaPrevisao()
{
    const SituacaoTitulo& s = situacao_;
    // Rule 12.
    c_.HabilitaOrigem(QStringLiteral("A"), false);
    if (s.origem == QLatin1String("A"))
        Habilita(QStringList{kOrigem, QStringLiteral("b_parcela")} + kFornecedor, false);
    // Rule 13.
    if (s.notaEntradaFechado || s.sequencialTributacao) {
        c_.Habilita(QStringLiteral("Panel_Cabecalho"), false);
        c_.Habilita(QStringLiteral("PageControl1"), false);
        Habilita({QStringLiteral("b_modifica"), QStringLiteral("SpeedButton2")}, true);
        Habilita({QStringLiteral("b_adiciona"), QStringLiteral("b_parcela"), QStringLiteral("SpeedButton3"),
                  QStringLiteral("b_exclui")},
                 false);
        if (s.notaEntradaFechado) {
            Habilita({QStringLiteral("VarezuDBCalcEdit4"), QStringLiteral("DBComboBox1")}, false);
        } else {
            SomenteLeitura(kObservacoes, false);
            Habilita(kObservacoes
                         + QStringList{QStringLiteral("SpeedButton3"), QStringLiteral("TabSheet5"),
                                       QStringLiteral("b_add_ocorrencia"), QStringLiteral("b_del_ocorrencia")},
                     true);
        }
    }
    // Rule 14.
    const bool pendenteOuVistado = s.situacaoAprovacao == QLatin1String("N") || s.situacaoAprovacao == QLatin1String("V");
    if (s.alterando && s.origem == QLatin1String("P") && pendenteOuVistado) {
        const QStringList campos = kVencimentos + kEspecie
                                   + QStringList{QStringLiteral("DBEdit7"), QStringLiteral("DBEdit1")};
        Habilita(campos, true);
        for (const QString& nome : campos)
            c_.Colore(nome, true);
        Habilita(kObservacoes + kBotoesCusto.mid(0, 3), true);
        SomenteLeitura(kObservacoes, false);
        c_.Habilita(kOrigem, true);
        // All these items are switched off first and the permitted ones then switched on. "L" is
        // not listed because rule 10 has already disabled it while altering. A plain forecast can
        // thus become only "D"; one from a contract can become "D", "M" or "T".
        for (const char* codigo : {"M", "T", "A", "D", "P", "C", "O"})
            c_.HabilitaOrigem(QLatin1String(codigo), false);
        c_.HabilitaOrigem(QStringLiteral("D"), true);
        if (s.cadastroContrato) {
            c_.HabilitaOrigem(QStringLiteral("M"), true);
            c_.HabilitaOrigem(QStringLiteral("T"), true);
        }
    }
}

void RegrasEstadoTitulo::ContratoNotaCoresCapitalEmissao()
{
    const SituacaoTitulo& s = situacao_;
    // Rule 15.
    if (s.origem == QLatin1String("T") || (s.origem == QLatin1String("P") && s.cadastroContrato)) {
        c_.Mostra(QStringLiteral("B_Novo"), false);
        c_.Habilita(QStringLiteral("B_Novo"), false);
        c_.Mostra(QStringLiteral("Novo1"), false);
        c_.Habilita(QStringLiteral("Novo1"), false);
    }
    // Rule 16.
    if (s.origem == QLatin1String("M"))
        Habilita(kEmpresa + kFornecedor, false);
    // Rule 18: only the due date may change.
    if (s.capitalGiro) {
        for (const char* nome : {"Panel_Cabecalho", "TabSheet1", "TabSheet2", "TabSheet4", "TabSheet5"})
            c_.SomenteLeitura(QLatin1String(nome), true);
        c_.SomenteLeitura(QStringLiteral("DBDateEdit3"), false);
        c_.SomenteLeitura(QStringLiteral("DBDateEdit2"), true);
    }
    // Rule 19.
    c_.Habilita(QStringLiteral("DBDateEdit1"), s.dataEmissaoHabilitada);
    // Rule 17 last, so the colours follow every state above.
    for (const QString& nome : kColoridos)
        c_.Colore(nome, c_.Habilitado(nome));
}

// The order is part of the rules. For a new title with replicated data and origin "M", the company
// is enabled by rule 1, locked by AtivaDesativaControle, enabled by rule 9 and finally locked by
// rule 16. Moving a step changes the outcome without any error.
void RegrasEstadoTitulo::Todas()
{
    NovoAprovacaoIntegrado();
    AtivaDesativaControle();
    MetodoCEDevolucao();
    MoedaEEmpresa();
    ItensEFolha();
    AdiantamentoNotaPrevisao();
    ContratoNotaCoresCapitalEmissao();
}

}  // namespace korva::titulo_pagar
