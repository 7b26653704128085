-- The schema of the routine that takes a title identification out of a credit.
SELECT korva.cria_esquema('pkg_credito_identificado');
