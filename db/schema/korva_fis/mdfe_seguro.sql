-- The insurances an MDF-e declares.
CREATE TABLE korva_fis.mdfe_seguro (
    id_mdfe_seguro  numeric PRIMARY KEY,
    id_mdfe         numeric NOT NULL
);,
    responsavel_seguro numeric(1),
    cnpj_responsavel varchar(18),
    nome_seguradora varchar(30),
    cnpj_seguradora varchar(18),
    numero_apolice varchar(20)
