/*
 * Turns one MDF-e manifest into tx2 text: a header, then group after group, each read by its own
 * query and appended to the list inside the manifest object. gerarTX2MDFe drives the work: it
 * makes the CSRT digest first, because the header query takes it as a parameter, then appends the
 * groups in a fixed order and saves the finished text on the manifest's row. Some group queries
 * also take technical-note flags, worked out from start dates that the NF-e generator reads. Those
 * flags are kept for the manifest being built, and the server time is read once per generator.
 */
#include "src/edocs/GeradorTX2MDFe.h"

#include "platform/core/Exceptions.h"
#include "platform/db/Field.h"
#include "platform/db/Query.h"
#include "platform/db/Transaction.h"
#include "src/edocs/GeradorTX2NFe.h"
#include "src/edocs/RegrasTX2.h"
#include "src/edocs/SQLTagsMDFe.h"
#include "src/foundation/data/RotinasBanco.h"

#include <utility>

namespace korva::edoc {

namespace {

// A tag query bound by name and closed when it goes, whatever happened.
class Tags {
public:
    Tags(platform::db::Database& banco, const QString& texto) : q_(&banco)
    {
        // The text must be in place before Param is called, since parameters are looked up by the
        // names in it.
        q_.SQL() << texto;
    }
    // Runs on an exception too, so a group that fails halfway leaves no open cursor behind.
    ~Tags() { q_.Close(); }
    // Returns the object itself so that bindings can be chained in front of Abre or handed
    // straight to Grupos.
    Tags& Param(const char* nome, const QVariant& valor)
    {
        q_.ParamByName(QString::fromLatin1(nome))->SetValue(valor);
        return *this;
    }
    platform::db::Query& Abre()
    {
        q_.Open();
        return q_;
    }
    // The current row's lines.
    void Campos(QStringList& linhas) const { AdicionaCamposTX2(linhas, q_); }

private:
    platform::db::Query q_;
};

// Every row of the query as Incluir, its fields, Salvar.
void Grupos(QStringList& linhas, Tags& t, const QString& incluir, const QString& salvar)
{
    // Opens the query here, so callers pass it bound but not yet open. A query without rows adds
    // no lines at all, not even an empty block.
    for (auto& q = t.Abre(); !q.Eof(); q.Next()) {
        linhas << incluir;
        t.Campos(linhas);
        linhas << salvar;
    }
}

// Builds both words from the group's name: "infPercurso" gives "incluirinfPercurso" and
// "salvarinfPercurso". Groups whose words are written in capitals call the other overload with
// both words spelled out.
void Grupos(QStringList& linhas, Tags& t, const QString& grupo)
{
    Grupos(linhas, t, QStringLiteral("incluir") + grupo, QStringLiteral("salvar") + grupo);
}

// The date that stands for "no start known". emVigor compares with a strict "greater than", so
// this exact value counts as not in force.
const QDateTime kSemVigencia(QDate(2021, 1, 1), QTime(0, 0));

}  // namespace

GeradorTX2MDFe::GeradorTX2MDFe(platform::db::Database& Banco, ContextoTX2MDFe Contexto)
    : banco_(Banco), contexto_(std::move(Contexto))
{
}

qint64 GeradorTX2MDFe::retornaNumeroLoteMDFe()
{
    return korva::RetornaSequencial(QStringLiteral("korva_fis.sq_mdfe_numero_lote"));
}

// An unknown manifest gives nullopt, which the callers turn into kSemVigencia or into flags that
// are all 0.
std::optional<GeradorTX2MDFe::EmpresaModelo> GeradorTX2MDFe::empresaModelo(qint64 IdMdfe)
{
    Tags t(banco_, sql::EmpresaModeloMDFe());
    auto& q = t.Param("ID_MDFE", IdMdfe).Abre();
    if (q.IsEmpty())
        return std::nullopt;
    return EmpresaModelo{q.FieldByName(QStringLiteral("codigo_empresa"))->AsLargeInt(),
                         q.FieldByName(QStringLiteral("modelo"))->AsString()};
}

bool GeradorTX2MDFe::emVigor(const QDateTime& Vigencia)
{
    // The server is asked once and the answer kept for the life of this generator, so the notes of
    // a whole batch are judged against the same moment.
    if (!agora_)
        agora_ = korva::RetornaDataServidor();
    // A start of 01/05/2022 00:00 is in force from that very instant, as the upper bound is
    // inclusive; a start of 01/01/2021 00:00 is not, however late the clock is.
    return Vigencia > kSemVigencia && Vigencia <= *agora_;
}

QDateTime GeradorTX2MDFe::vigencia(const QString& CodigoNota, double Versao, const EmpresaModelo& Manifesto)
{
    // A blank environment counts as "P"; otherwise the first letter is enough, so a context
    // holding "H" or a longer word starting with H asks for "H".
    const QString ambiente = contexto_.ambiente.trimmed().isEmpty() ? QStringLiteral("P") : contexto_.ambiente.left(1);
    // The NF-e generator is borrowed for its date lookup alone. That lookup takes the environment
    // as an argument and reads nothing from the context, so an empty one will do.
    GeradorTX2NFe nfe(banco_, {});
    return nfe.dataVigenciaNotaTecnica(CodigoNota, Manifesto.modelo, ambiente, Versao, Manifesto.empresa);
}

QDateTime GeradorTX2MDFe::dataVigenciaNotaTecnicaMDFe(const QString& CodigoNota, double Versao, qint64 IdMdfe)
{
    const auto manifesto = empresaModelo(IdMdfe);
    return manifesto ? vigencia(CodigoNota, Versao, *manifesto) : kSemVigencia;
}

bool GeradorTX2MDFe::notaTecnicaVigenteVersao(const QString& Nota, double Versao, qint64 IdMdfe)
{
    return emVigor(dataVigenciaNotaTecnicaMDFe(Nota, Versao, IdMdfe));
}

// Shortcut for note 2021.001 in version 1.01, the same pair that sets nt2021001 in notasTecnicas.
bool GeradorTX2MDFe::notaTecnicaVigente(qint64 IdMdfe)
{
    return notaTecnicaVigenteVersao(QStringLiteral("2021.001"), 1.01, IdMdfe);
}

// Reads the company and model once and uses them for three date lookups. The results are 1 or 0
// rather than bool because they are bound as query parameters.
NotasTecnicasMDFe GeradorTX2MDFe::notasTecnicas(qint64 IdMdfe)
{
    NotasTecnicasMDFe n;
    const auto manifesto = empresaModelo(IdMdfe);
    if (!manifesto)
        return n;
    n.nt2021001 = emVigor(vigencia(QStringLiteral("2021.001"), 1.01, *manifesto)) ? 1 : 0;
    n.nt2021002 = emVigor(vigencia(QStringLiteral("2021.002"), 1.02, *manifesto)) ? 1 : 0;
    n.nt2022001 = emVigor(vigencia(QStringLiteral("2022.001"), 1, *manifesto)) ? 1 : 0;
    return n;
}

const NotasTecnicasMDFe& GeradorTX2MDFe::notasDe(qint64 IdMdfe)
{
    // Asked by several groups of one manifest: read once per manifest.
    if (idNotas_ != IdMdfe) {
        // The flags are stored before the id: if the lookup raises, idNotas_ still names the
        // earlier manifest and the next call reads again.
        notas_ = notasTecnicas(IdMdfe);
        idNotas_ = IdMdfe;
    }
    // The reference points at the member, so its values change once another manifest is asked for.
    return notas_;
}

// Gives an empty string, not an error, when the manifest is not found, its flag is not 1, no CSRT
// is configured or the key is not 44 characters long. The header query is then bound with that
// empty value.
QString GeradorTX2MDFe::hashCSRT(qint64 IdMdfe)
{
    // The digest covers this manifest's own key, read before the header
    // query is bound.
    Tags t(banco_, sql::ChaveHashMDFe());
    auto& q = t.Param("ID_MDFE", IdMdfe).Abre();
    if (q.IsEmpty() || q.FieldByName(QStringLiteral("envia_hash_resp_tecnico"))->AsInteger() != 1)
        return {};
    // id_3 carries four characters ahead of the key, so the key is the 44 characters from position
    // 4 on.
    const QString chave = q.FieldByName(QStringLiteral("id_3"))->AsString().mid(4, 44).trimmed();
    if (contexto_.csrt.isEmpty() || chave.size() != 44)
        return {};
    return HashCSRT(contexto_.csrt, chave);
}

void GeradorTX2MDFe::gerarTX2MDFe(TMDFe& MDFe, qint64 Lote)
{
    MDFe.MDFe.clear();
    // Forgets the flags of the last run, so building the same manifest twice reads its notes
    // afresh.
    idNotas_ = 0;
    try {
        const QString hash = hashCSRT(MDFe.id_mdfe);
        {
            // The inner block ends the header query's life before the first group query opens.
            Tags cab(banco_, sql::TagsMDFe());
            auto& q = cab.Param("ID_MDFE", MDFe.id_mdfe).Param("hashCSRT", hash).Abre();
            // mid gives an empty string when id_3 is too short, so a missing row and a missing key
            // end in the same exception below, before any line is written.
            MDFe.chave_acesso = q.IsEmpty() ? QString() : q.FieldByName(QStringLiteral("id_3"))->AsString().mid(4, 44);
            if (MDFe.chave_acesso.trimmed().isEmpty())
                throw platform::Exception(QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!"));
            // The envelope opens with the batch number, so lot 57 gives "idLote=57", and the
            // header's own fields follow the version.
            MDFe.MDFe << QStringLiteral("incluirenviMDFe") << QStringLiteral("idLote=") + QString::number(Lote)
                      << QStringLiteral("versao=3.00");
            cab.Campos(MDFe.MDFe);
            // The envelope is closed right after the header's fields; the groups below come after
            // it, not inside it.
            MDFe.MDFe << QStringLiteral("salvarenviMDFe");
        }
        // The order of these calls is the order of the blocks in the text, as each one appends at
        // the end.
        incluirMunicipiosCarregamentoMDFe(MDFe);
        incluirPercursoMDFe(MDFe);
        incluirMunicipiosDescargaMDFe(MDFe);
        incluirLacresMDFe(MDFe);
        incluirRodoviarioMDFe(MDFe);
        incluirCiotMDFe(MDFe);
        incluirCondutoresMDFe(MDFe);
        incluirReboquesMDFe(MDFe);
        incluirValePedagioMDFe(MDFe);
        incluirContratantesMDFe(MDFe);
        incluirSegurosMDFe(MDFe);
        incluirPagamentoMDFe(MDFe);
        incluirComponentesMDFe(MDFe);
        incluirPrazoMDFe(MDFe);
    } catch (...) {
        // A half-built manifest must never reach a batch.
        MDFe.MDFe.clear();
        throw;
    }
    // Stands outside the try on purpose: it is reached only with a complete text, and its own
    // failures do not clear the list.
    gravarTx2MDFe(MDFe);
}

void GeradorTX2MDFe::gravarTx2MDFe(const TMDFe& MDFe)
{
    try {
        platform::db::Transaction transacao(banco_);
        platform::db::Query grava(&banco_);
        grava.SQL() << QStringLiteral("UPDATE korva_fis.mdfe SET arquivo_tx2 = :arquivo WHERE id_mdfe = :id_mdfe");
        // Lines are joined with CR LF between them and none after the last.
        grava.ParamByName(QStringLiteral("arquivo"))->SetAsString(MDFe.MDFe.join(QStringLiteral("\r\n")));
        grava.ParamByName(QStringLiteral("id_mdfe"))->SetAsInteger(MDFe.id_mdfe);
        grava.ExecSQL();
        transacao.Commit();
    } catch (...) {
        // The stored text is a copy for reference: the send goes on without it.
    }
}

void GeradorTX2MDFe::incluirMunicipiosCarregamentoMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeMunicipioCarregamento());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("infMunCarrega"));
}

void GeradorTX2MDFe::incluirPercursoMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFePercurso());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("infPercurso"));
}

void GeradorTX2MDFe::incluirMunicipiosDescargaMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMunicipioDescarga());
    auto& q = t.Param("ID_MDFE", MDFe.id_mdfe).Abre();
    // Written out instead of using Grupos, because the documents unloaded in a municipality must
    // sit between its opening and closing words.
    for (; !q.Eof(); q.Next()) {
        MDFe.MDFe << QStringLiteral("incluirinfMunDescarga");
        t.Campos(MDFe.MDFe);
        // The municipality's code is taken from the tag column just written and filters the four
        // document queries, so each block holds the documents of its own town. Text that is not a
        // number becomes 0.
        const qint64 codigo = q.FieldByName(QStringLiteral("cMunDescarga_46"))->AsString().toLongLong();
        incluirCTeMDFe(MDFe, codigo);
        incluirCTMDFe(MDFe, codigo);
        incluirNFeMDFe(MDFe, codigo);
        incluirNFMDFe(MDFe, codigo);
        MDFe.MDFe << QStringLiteral("salvarinfMunDescarga");
    }
}

// Like its three siblings below, meant to be called while an infMunDescarga block is open; called
// alone it would append blocks outside any municipality.
void GeradorTX2MDFe::incluirCTeMDFe(TMDFe& MDFe, qint64 CodigoMunicipio)
{
    Tags t(banco_, sql::TagsMDFeCTe());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("CODIGO_MUNICIPIO_IBGE", CodigoMunicipio),
           QStringLiteral("infCTe"));
}

void GeradorTX2MDFe::incluirCTMDFe(TMDFe& MDFe, qint64 CodigoMunicipio)
{
    Tags t(banco_, sql::TagsMDFeCT());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("CODIGO_MUNICIPIO_IBGE", CodigoMunicipio),
           QStringLiteral("infCT"));
}

void GeradorTX2MDFe::incluirNFeMDFe(TMDFe& MDFe, qint64 CodigoMunicipio)
{
    Tags t(banco_, sql::TagsMDFeNFe());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("CODIGO_MUNICIPIO_IBGE", CodigoMunicipio),
           QStringLiteral("infNFe"));
}

void GeradorTX2MDFe::incluirNFMDFe(TMDFe& MDFe, qint64 CodigoMunicipio)
{
    Tags t(banco_, sql::TagsMDFeNF());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("CODIGO_MUNICIPIO_IBGE", CodigoMunicipio),
           QStringLiteral("infNF"));
}

void GeradorTX2MDFe::incluirLacresMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeLacre());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("lacres"));
}

void GeradorTX2MDFe::incluirRodoviarioMDFe(TMDFe& MDFe)
{
    // The flag goes into the query, so the SQL and not this method decides what changes with the
    // note.
    const int nt = notasDe(MDFe.id_mdfe).nt2021001;
    Tags t(banco_, sql::TagsMDFeModalRodoviario());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("NT_2021_001", nt), QStringLiteral("Rodo"));
}

void GeradorTX2MDFe::incluirCiotMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeCiotRodoviario());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("INCLUIRINFCIOT"),
           QStringLiteral("SALVARINFCIOT"));
}

void GeradorTX2MDFe::incluirCondutoresMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeCondutor());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("condutor"));
}

void GeradorTX2MDFe::incluirReboquesMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeReboque());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("veicReboque"));
}

void GeradorTX2MDFe::incluirValePedagioMDFe(TMDFe& MDFe)
{
    const int nt = notasDe(MDFe.id_mdfe).nt2021001;
    Tags t(banco_, sql::TagsMDFeValePedagio());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("NT_2021_001", nt), QStringLiteral("disp"));
}

void GeradorTX2MDFe::incluirContratantesMDFe(TMDFe& MDFe)
{
    const int nt = notasDe(MDFe.id_mdfe).nt2022001;
    Tags t(banco_, sql::TagsMDFeContratante());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe).Param("NT_2022_001", nt),
           QStringLiteral("INCLUIRINFCONTRATANTE"), QStringLiteral("SALVARINFCONTRATANTE"));
}

void GeradorTX2MDFe::incluirSegurosMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeSeguro());
    auto& q = t.Param("ID_MDFE", MDFe.id_mdfe).Abre();
    for (; !q.Eof(); q.Next()) {
        MDFe.MDFe << QStringLiteral("incluirseg");
        t.Campos(MDFe.MDFe);
        // A fresh query for each insurance, bound to that row's id and closed at the end of the
        // turn. Its endorsement blocks are thus nested before "salvarseg".
        Tags averbacoes(banco_, sql::TagsMDFeAverbacao());
        averbacoes.Param("ID_MDFE_SEGURO", q.FieldByName(QStringLiteral("ID_MDFE_SEGURO"))->AsLargeInt());
        Grupos(MDFe.MDFe, averbacoes, QStringLiteral("INCLUIRNAVER"), QStringLiteral("SALVARNAVER"));
        MDFe.MDFe << QStringLiteral("salvarseg");
    }
}

void GeradorTX2MDFe::incluirPagamentoMDFe(TMDFe& MDFe)
{
    // The payment group depends on three notes at once; they come from the flags already read for
    // the road and toll groups when the manifest is built in order.
    const NotasTecnicasMDFe& nt = notasDe(MDFe.id_mdfe);
    Tags t(banco_, sql::TagsMDFeInfPag());
    t.Param("ID_MDFE", MDFe.id_mdfe)
        .Param("NT_2021_001", nt.nt2021001)
        .Param("NT_2021_002", nt.nt2021002)
        .Param("NT_2022_001", nt.nt2022001);
    Grupos(MDFe.MDFe, t, QStringLiteral("infPag"));
}

void GeradorTX2MDFe::incluirComponentesMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeComp());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("Comp"));
}

void GeradorTX2MDFe::incluirPrazoMDFe(TMDFe& MDFe)
{
    Tags t(banco_, sql::TagsMDFeInfPrazo());
    Grupos(MDFe.MDFe, t.Param("ID_MDFE", MDFe.id_mdfe), QStringLiteral("infPrazo"));
}

}  // namespace korva::edoc
