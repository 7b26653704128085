-- Users allowed to write off the divergences of an incoming invoice, per company.
CREATE TABLE korva_mat.parametro_materiais_usuario_cp (
    codigo_empresa  numeric NOT NULL,
    usuario         varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
