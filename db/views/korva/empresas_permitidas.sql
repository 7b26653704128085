-- The companies the session's login may work with.
CREATE OR REPLACE VIEW korva.empresas_permitidas AS
    SELECT e.codigo_empresa
      FROM korva_fis.empresa e
     WHERE korva.permissao_empresa(e.codigo_empresa) = 1;
GRANT SELECT ON korva.empresas_permitidas TO korva_user;
