-- Demo installation: one company, the configuration row and two users.
INSERT INTO korva.parameters (name) VALUES ('Frigorífico Demonstração');

INSERT INTO korva.config_korva (id, ativa_log_auditoria, ativa_nota_entrada_unificada)
VALUES (1, 0, 1);

INSERT INTO korva_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, uf, ramo_atividade)
VALUES (1, 'Frigorífico Serra Azul Ltda', 'Serra Azul', '11.222.333/0001-81', 'MT', 'Frigorífico');

INSERT INTO korva.usuario (codigo_usuario, login, nome) VALUES
    (1, 'SUPERVISOR', 'Supervisor'),
    (2, 'CONSULTA', 'Usuário de consulta');

-- Demo logins; their passwords are demo values, changed on a real installation.
DO $$
BEGIN
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'supervisor') THEN
        CREATE ROLE supervisor LOGIN PASSWORD 'supervisor' IN ROLE korva_user;
    END IF;
    IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'consulta') THEN
        CREATE ROLE consulta LOGIN PASSWORD 'consulta' IN ROLE korva_user;
    END IF;
END
$$;
