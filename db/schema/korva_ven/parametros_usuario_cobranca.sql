-- Users of a company's credit and collection, who may delete others'
-- follow-up comments when the company allows it.
CREATE TABLE korva_ven.parametros_usuario_cobranca (
    codigo_empresa  numeric NOT NULL,
    usuario         varchar(60) NOT NULL,
    PRIMARY KEY (codigo_empresa, usuario)
);
