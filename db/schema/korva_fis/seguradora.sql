-- Cargo insurers. UTILIZA_WEB_SERVICE 1: CT-e are registered through the
-- insurer's web service with the user, password and company code here;
-- BO_ENVIAR_AVERBACAO_PENDENTE 1: refused cancellations are resent within
-- NUMERO_DIA_ENVIO days of the CT-e's emission.
CREATE TABLE korva_fis.seguradora (
    id_seguradora                 numeric PRIMARY KEY,
    nome                          varchar(100),
    cnpj                          varchar(14),
    utiliza_web_service           numeric(1) DEFAULT 0,
    usuario_web_service           varchar(100),
    senha_web_service             varchar(100),
    codigo_atm                    varchar(20),
    bo_enviar_averbacao_pendente  numeric(1) DEFAULT 0,
    numero_dia_envio              numeric
);
