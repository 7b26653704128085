-- Contracting parties of a manifest.
CREATE TABLE korva_fis.mdfe_contratante (
    id_mdfe_contratante   numeric PRIMARY KEY,
    id_mdfe               numeric NOT NULL,
    cpf                   varchar(11),
    cnpj                  varchar(18),
    nome                  varchar(60),
    id_estrangeiro        varchar(20),
    numero_contrato       varchar(20),
    valor_global_contrato numeric(15,2)
);
CREATE INDEX mdfe_contratante_mdfe ON korva_fis.mdfe_contratante (id_mdfe);
