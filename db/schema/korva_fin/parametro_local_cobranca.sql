-- The collection place each user's invoice titles take, per company.
CREATE TABLE korva_fin.parametro_local_cobranca (
    codigo_empresa        numeric NOT NULL,
    usuario               varchar(60) NOT NULL,
    codigo_empresa_local  numeric NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
