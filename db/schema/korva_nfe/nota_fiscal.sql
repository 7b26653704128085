-- NF-e documents of the e-document side ('1' = the company is not the issuer).
CREATE TABLE korva_nfe.nota_fiscal (
    id_nota_fiscal   numeric PRIMARY KEY,
    emitente         numeric(1),
    situacao         varchar(2),
    forma_emissao    numeric(1),
    usuario_criacao  varchar(60),
    data_criacao     timestamp(0),
    codigo_empresa   numeric,
    tipo_documento   varchar(1),
    sequencial_nota  numeric,
    especie          varchar(10),
    serie            varchar(5),
    numero_documento numeric,
    data_emissao     date,
    chave_acesso     varchar(44)
);
