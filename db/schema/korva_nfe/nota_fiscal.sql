-- NF-e documents of the e-document side ('1' = the company is not the issuer).
CREATE TABLE korva_nfe.nota_fiscal (
    id_nota_fiscal   numeric PRIMARY KEY,
    emitente         numeric(1),
    situacao         varchar(2),
    forma_emissao    numeric(1),
    usuario_criacao  varchar(60),
    data_criacao     timestamp(0),
    chave_acesso     varchar(44)
);
