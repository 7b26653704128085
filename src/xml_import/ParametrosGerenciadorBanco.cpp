/*
 * Loads one company's manager settings from the database into the structure that
 * ValidaParametrosGerenciador checks and the address builders draw on.
 */
#include "src/xml_import/ParametrosGerenciadorBanco.h"

#include "src/foundation/data/ConsultaSql.h"

namespace korva::xml {

ParametrosGerenciador LeParametrosGerenciador(const QVariant& codigoEmpresa)
{
    ParametrosGerenciador p;
    auto q = korva::sql::Abre(
        QStringLiteral("SELECT p.xml_usuario, p.xml_host, p.xml_porta, p.xml_grupo, p.xml_senha, p.edoc_delimitador, "
                       "korva.so_numero(e.cgc) AS cnpj, p.identificacao_ambiente_nfe "
                       "FROM korva_nfe.parametros p JOIN korva_fis.empresa e ON e.codigo_empresa = p.codigo_empresa "
                       "WHERE p.codigo_empresa = :codigo_empresa"),
        {{"codigo_empresa", codigoEmpresa}});
    // The inner join needs both the settings row and the company row. Without either, the fields
    // stay empty and validation then stops at the missing host.
    if (q->IsEmpty())
        return p;
    // Fields are fetched by name, so the alias "cnpj" in the query must stay in step with the
    // reads below.
    auto texto = [&](const char* campo) { return q->FieldByName(QString::fromLatin1(campo))->AsString(); };
    p.usuario = texto("xml_usuario");
    p.host = texto("xml_host");
    p.porta = texto("xml_porta");
    p.grupo = texto("xml_grupo");
    p.senha = texto("xml_senha");
    p.delimitador = texto("edoc_delimitador");
    p.cnpj = texto("cnpj");
    p.ambiente = texto("identificacao_ambiente_nfe");
    return p;
}

}  // namespace korva::xml
