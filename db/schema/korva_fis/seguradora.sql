-- Cargo insurers and how each registers (averba) the CT-e it insures.
CREATE TABLE korva_fis.seguradora (
    id_seguradora                 numeric PRIMARY KEY,
    nome                          varchar(100),
    -- 1: registrations go through the insurer's web service
    utiliza_web_service           numeric(1) DEFAULT 0,
    -- the company's code at the service and its web-service login
    codigo_atm                    varchar(60),
    usuario_web_service           varchar(100),
    senha_web_service             varchar(100),
    -- 1: refused cancellations are resent within numero_dia_envio days of the CT-e's emission
    bo_enviar_averbacao_pendente  numeric(1) DEFAULT 0,
    numero_dia_envio              numeric,
    cnpj                          varchar(14)
);
